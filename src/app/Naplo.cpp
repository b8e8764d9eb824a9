#include "app/Naplo.h"

#include "app/Fomenu.h"
#include "app/Program.h"
#include "common/AtomicFile.h"
#include "common/Clock.h"
#include "common/CodePage.h"
#include "common/DbSetup.h"
#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/EvSajatFajlok.h"
#include "data/AktualisCeg.h"
#include "data/DataModule1.h"
#include "engine/Errors.h"
#include "ui/Feliratok.h"
#include "ui/Forditas.h"
#include "ui/Vedett.h"

#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace app {

namespace {

const char* AllapotSzoveg(engine::DataSetState s) {
    switch (s) {
    case engine::DataSetState::Browse:
        return "dsBrowse; ";
    case engine::DataSetState::Edit:
        return "dsEdit; ";
    case engine::DataSetState::Insert:
        return "dsInsert; ";
    case engine::DataSetState::Inactive:
        break;
    }
    return "dsInactive; ";
}

std::string Ido() {
    const common::DateTime m = common::Clock::Now();
    char ido[16];
    std::snprintf(ido, sizeof ido, "%02d:%02d:%02d", m.hour, m.minute, m.second);
    return common::Clock::DateText(m) + " " + ido;
}

int g_sorszam = 0;
const char* const kSorszam = "pelonarAblakSorszam";

// The application's windows in the order they were first shown (the main window first); windows
// never shown follow.
std::vector<QWidget*> Ablakok() {
    std::vector<QWidget*> r;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) || qobject_cast<QDialog*>(w))
            r.push_back(w);
    std::stable_sort(r.begin(), r.end(), [](QWidget* a, QWidget* b) {
        const int x = a->property(kSorszam).toInt(), y = b->property(kSorszam).toInt();
        if (a == FomenuForm || b == FomenuForm)
            return a == FomenuForm && b != FomenuForm;
        if ((x == 0) != (y == 0))
            return x != 0;
        return x < y;
    });
    return r;
}

} // namespace

void AblakSorszam(QObject* o) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w && w->isWindow() && !w->property(kSorszam).isValid())
        w->setProperty(kSorszam, ++g_sorszam);
}

std::string NaploFajl() {
    std::string program = "pelonar";
    if (QCoreApplication::instance()) {
        const QString n = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        if (!n.isEmpty())
            program = n.toStdString();
    }
    std::string dir = common::AliasUtvonal(AliasNev);
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    return dir + program + ".log";
}

std::string NaploBejegyzes(const std::string& uzenet) {
    std::string s = Ido() + " " + uzenet + "\n";
    s += "   Cég\n";
    s += "      " + data::AktualisCegKod() + "\n";
    s += "   Ablakok\n";
    QWidget* aktiv = QApplication::activeWindow();
    for (QWidget* w : Ablakok())
        s += "      " + w->objectName().toStdString() + (w == aktiv ? "-->Active" : "") + "\n";
    s += "   Táblák\n";
    if (data::DM1) {
        for (engine::Table* t : data::DM1->Tablak()) {
            if (!t->Active())
                continue;
            s += "      " + t->TableName() + "-->" + AllapotSzoveg(t->State()) + "RecNo/RecordCount (" +
                 std::to_string(t->RecNo()) + "/" + std::to_string(t->RecordCount()) + "); ";
            if (t->Filtered())
                s += "Filtered (" + t->Filter() + "); ";
            s += "\n";
            for (int i = 0; i < t->FieldCount(); ++i) {
                engine::Field& f = t->Fields(i);
                std::string v;
                try {
                    v = f.AsString();
                } catch (const std::exception&) {
                    // a lookup into a closed table has no value to show
                }
                s += "         " + f.FieldName() + "=" + v + "; \n";
            }
        }
    }
    s += "\n";
    return s;
}

void Naplozas(const std::string& uzenet) {
    const std::string fajl = NaploFajl();
    const std::string szoveg = common::Utf8ToCp1250(NaploBejegyzes(uzenet));
    // Beside the year's database and shared as it is: the office's other accounts write into it too.
    // Never through a link another account laid down in its place, which would append the entry to
    // a file outside the year and give that file the year's rights.
    const int fd = common::EvAdatFajlNyit(QFileInfo(QString::fromStdString(fajl)).path().toStdString(), fajl,
                                          O_WRONLY | O_APPEND | O_CREAT);
    if (fd < 0)
        throw NaploHiba("A(z) " + fajl + " naplófájl nem nyitható meg: " + engine::SajatFajlHibaOka(errno) +
                        ".");
    std::FILE* f = ::fdopen(fd, "ab");
    if (!f) {
        const int e = errno;
        ::close(fd);
        throw NaploHiba("A(z) " + fajl + " naplófájl nem nyitható meg: " + engine::SajatFajlHibaOka(e) + ".");
    }
    const size_t irt = std::fwrite(szoveg.data(), 1, szoveg.size(), f);
    const int irasHiba = (irt != szoveg.size()) ? (errno ? errno : EIO) : 0;
    // The file is closed whether or not writing succeeded; a failed close is a failed write too.
    const int zarHiba = std::fclose(f) != 0 ? (errno ? errno : EIO) : 0;
    if (irasHiba || zarHiba) {
        const int e = irasHiba ? irasHiba : zarHiba;
        throw NaploHiba("A(z) " + fajl + " naplófájl nem írható: " + engine::SajatFajlHibaOka(e) + ".");
    }
}

namespace {

// Logs `hiba` (with `reszlet`, the store's own words, where there are any) and shows `hiba`.
void HibaNaplozvaMutat(const QObject* sender, const std::string& hiba, const std::string& reszlet) {
    // The class as the program names it: a window's namespace is no part of its name.
    std::string osztaly = sender ? sender->metaObject()->className() : "";
    if (const auto p = osztaly.rfind("::"); p != std::string::npos)
        osztaly.erase(0, p + 2);
    try {
        Naplozas(hiba + (reszlet.empty() ? "" : " {" + reszlet + "}") + "-->" + osztaly);
    } catch (...) {
        // The error being handled is what the user must see; a log that cannot be written (no
        // alias, read-only folder) must not take its place.
    }
    common::Dlg().Error(hiba);
}

} // namespace

void ApplicationEvents1Exception(const QObject* sender, const std::exception& e) {
    const auto* tarolo = dynamic_cast<const engine::EngineError*>(&e);
    HibaNaplozvaMutat(sender, common::HibaSzoveg(e), tarolo ? tarolo->Reszlet() : std::string());
}

void ApplicationEvents1Exception(const QObject* sender, const char* szoveg) {
    HibaNaplozvaMutat(sender, szoveg ? szoveg : "", {});
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The toolkit's own texts (Igen/Nem, Mégse, the file and print dialogs) in Hungarian; without
    // the system's catalogue they stay in English.
    ui::MagyarForditasBetolt();
    // Every caption with its accents whole, whatever the font.
    ui::FeliratokEgeszben();
    ui::SetHibaKezelo(
        [](const QObject* sender, const std::exception& e) { ApplicationEvents1Exception(sender, e); });
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        if (event->type() == QEvent::Show)
            AblakSorszam(receiver);
        // The program's hint pause: every hint stays up this long unless its control says otherwise.
        if (event->type() == QEvent::ToolTip)
            if (auto* w = qobject_cast<QWidget*>(receiver); w && w->toolTipDuration() < 0)
                w->setToolTipDuration(kTippSzunet);
        return QApplication::notify(receiver, event);
    } catch (const engine::AbortError&) {
        return false; // the post-error handler has told the user already
    } catch (const std::exception& e) {
        ApplicationEvents1Exception(receiver, e);
    } catch (...) {
        ApplicationEvents1Exception(receiver, "Ismeretlen hiba");
    }
    return false;
}

} // namespace app
