// The errors of the payroll calculation. Each says what went wrong in the program's own words; a
// step's error reaches the user as LepesHiba, which adds the employee and the step.
#pragma once

#include <stdexcept>
#include <string>

namespace payroll {

// Data that the calculation cannot work with (an employee's workplace that does not exist, a month
// outside 1..12, a field whose value would divide by zero). The text names the record and the field.
class SzamfejtesHiba : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A pay item code that the company's pay item codes (`Jogcim`) do not hold. Nothing is written for it.
class IsmeretlenJogcim : public SzamfejtesHiba {
  public:
    explicit IsmeretlenJogcim(const std::string& kod);
    const std::string& Kod() const { return kod_; }

  private:
    std::string kod_;
};

// A step of an employee's calculation failed: which employee, which step, and the cause's text.
class LepesHiba : public SzamfejtesHiba {
  public:
    LepesHiba(std::string torzsszam, std::string nev, std::string lepes, const std::string& ok);
    const std::string& Torzsszam() const { return torzsszam_; }
    const std::string& Lepes() const { return lepes_; }
    const std::string& Ok() const { return ok_; }

  private:
    std::string torzsszam_;
    std::string lepes_;
    std::string ok_;
};

} // namespace payroll
