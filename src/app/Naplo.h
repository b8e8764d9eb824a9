// The program state log: on request from the menu and for every error that no window caught, one
// entry with the moment, the message, the current company, the open windows and every open table
// of the data module with its current row. Appended to "<program>.log" in the year's data
// directory, in Windows-1250; nothing in the program reads it.
#pragma once

#include "engine/Errors.h"

#include <QApplication>

#include <exception>
#include <stdexcept>
#include <string>

namespace app {

// The log file: the year alias's folder + the program file's name with ".log".
std::string NaploFajl();
// One entry as text (UTF-8, "\n" line ends), as Naplozas writes it.
std::string NaploBejegyzes(const std::string& uzenet);
// Appends one entry. An open or write error raises NaploHiba naming the file.
void Naplozas(const std::string& uzenet);

class NaploHiba : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Every error that no window caught: logged with the class name of the object in whose handling
// it arose, then shown; the program goes on. A log that cannot be written never hides the error.
void ApplicationEvents1Exception(const QObject* sender, const std::exception& e);
// The same for an error that is not a std::exception.
void ApplicationEvents1Exception(const QObject* sender, const char* szoveg);

// The application: every error raised while an event is handled ends in ApplicationEvents1Exception
// (the silent abort of a post is dropped); the event loop goes on. It installs that handling as the
// one every window's ui::Vedett hands its errors to.
class TApplication : public QApplication {
  public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Marks a window with the order in which it was first shown (the log lists windows in that order).
void AblakSorszam(QObject* o);

} // namespace app
