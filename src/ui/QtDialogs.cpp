#include "ui/QtDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace ui {

namespace {

QMessageBox::StandardButton ToStandard(common::MsgButton b) {
    switch (b) {
    case common::MsgButton::Ok:
        return QMessageBox::Ok;
    case common::MsgButton::Cancel:
        return QMessageBox::Cancel;
    case common::MsgButton::Yes:
        return QMessageBox::Yes;
    case common::MsgButton::No:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon ToIcon(common::MsgIcon i) {
    switch (i) {
    case common::MsgIcon::None:
        return QMessageBox::NoIcon;
    case common::MsgIcon::Information:
        return QMessageBox::Information;
    case common::MsgIcon::Warning:
    case common::MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case common::MsgIcon::Error:
        return QMessageBox::Critical;
    case common::MsgIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QWidget* Parent() {
    return QApplication::activeWindow();
}

std::optional<std::string> Chosen(const QString& s) {
    if (s.isEmpty())
        return std::nullopt;
    return s.toStdString();
}

// A line of a box that is a command or a line of a file the clerk types as shown ("chmod g-w
// /srv/pelonar", "PATH=/srv/pelonar/2015"): no sentence's end after it, and a hyphen or a slash in it,
// after which the box's line breaking would break a word.
bool GepelendoSor(const QString& sor) {
    static const QString mondatVege = QStringLiteral(".:!?,;)");
    const QString t = sor.trimmed();
    return !t.isEmpty() && !mondatVege.contains(t.back()) &&
           (t.contains(QLatin1Char('-')) || t.contains(QLatin1Char('/')));
}

// The box's text with every line to type kept whole between its blanks: a word joiner (U+2060, shown
// as nothing) after each hyphen and slash of such a line, where the box would otherwise break it. A
// long command still breaks, at a blank, never inside a word: broken at "/srv/" it reads as two.
QString BeirhatoSzoveg(const QString& text) {
    QStringList sorok = text.split(QLatin1Char('\n'));
    for (QString& sor : sorok)
        if (GepelendoSor(sor)) {
            sor.replace(QLatin1Char('-'), QStringLiteral("-\u2060"));
            sor.replace(QLatin1Char('/'), QStringLiteral("/\u2060"));
        }
    return sorok.join(QLatin1Char('\n'));
}

// A box with lines to type: what Ctrl+C copies is the text as the program gave it, without the word
// joiners, which a shell would take for part of a command.
class SorosDoboz : public QMessageBox {
  public:
    SorosDoboz(QWidget* parent, QString sima) : QMessageBox(parent), sima_(std::move(sima)) {}

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e == QKeySequence::Copy) {
            QGuiApplication::clipboard()->setText(sima_);
            e->accept();
            return;
        }
        QMessageBox::keyPressEvent(e);
    }

  private:
    QString sima_;
};

} // namespace

common::MsgButton ToMsgButton(QMessageBox::StandardButton b) {
    switch (b) {
    case QMessageBox::Yes:
        return common::MsgButton::Yes;
    case QMessageBox::No:
        return common::MsgButton::No;
    case QMessageBox::Cancel:
        return common::MsgButton::Cancel;
    default:
        return common::MsgButton::Ok;
    }
}

QMessageBox* BuildMessageBox(const common::MessageRequest& r, QWidget* parent) {
    // The program's texts break their lines with "\r" (the old platform's line break); Qt's plain
    // text would show it as a blank.
    QString text = Q(r.text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QString beirhato = BeirhatoSzoveg(text);
    QMessageBox* box = beirhato != text ? new SorosDoboz(parent, text) : new QMessageBox(parent);
    // An empty caption means the program's title, as the platform's plain message box showed it.
    box->setWindowTitle(r.caption.empty() ? QApplication::applicationName() : Q(r.caption));
    box->setText(beirhato);
    box->setIcon(ToIcon(r.icon));
    QMessageBox::StandardButtons buttons;
    for (auto b : r.buttons)
        buttons |= ToStandard(b);
    box->setStandardButtons(buttons);
    box->setDefaultButton(ToStandard(r.defaultButton));
    // Closing the box with Esc or its close box answers as the platform did: Cancel or No when
    // offered, otherwise the only button.
    if (buttons & QMessageBox::Cancel)
        box->setEscapeButton(QMessageBox::Cancel);
    else if (buttons & QMessageBox::No)
        box->setEscapeButton(QMessageBox::No);
    return box;
}

common::MsgButton QtDialogs::Message(const common::MessageRequest& r) {
    std::unique_ptr<QMessageBox> box(BuildMessageBox(r, Parent()));
    const DobozAlatt doboz;
    box->exec();
    auto* clicked = box->clickedButton();
    if (!clicked)
        return r.defaultButton;
    return ToMsgButton(box->standardButton(clicked));
}

QInputDialog* BuildInputBox(const std::string& caption, const std::string& prompt, const std::string& value,
                            int maxLength, QWidget* parent) {
    auto* box = new QInputDialog(parent);
    box->setInputMode(QInputDialog::TextInput);
    box->setWindowTitle(Q(caption));
    box->setLabelText(Q(prompt));
    box->setTextValue(Q(value));
    if (maxLength > 0)
        if (auto* edit = box->findChild<QLineEdit*>())
            edit->setMaxLength(maxLength);
    return box;
}

std::optional<std::string> QtDialogs::Input(const std::string& caption, const std::string& prompt,
                                            const std::string& value, int maxLength) {
    std::unique_ptr<QInputDialog> box(BuildInputBox(caption, prompt, value, maxLength, Parent()));
    const DobozAlatt doboz;
    if (box->exec() != QDialog::Accepted)
        return std::nullopt;
    return box->textValue().toStdString();
}

std::optional<std::string> QtDialogs::OpenFile(const std::string& caption, const std::string& dir,
                                               const std::string& filter) {
    return Chosen(QFileDialog::getOpenFileName(Parent(), Q(caption), Q(dir), Q(filter)));
}

std::optional<std::string> QtDialogs::SaveFile(const std::string& caption, const std::string& proposed,
                                               const std::string& filter, bool askOverwrite) {
    const QFileDialog::Options options =
        askOverwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite;
    return Chosen(
        QFileDialog::getSaveFileName(Parent(), Q(caption), Q(proposed), Q(filter), nullptr, options));
}

std::optional<std::string> QtDialogs::ChooseFolder(const std::string& caption, const std::string& dir) {
    return Chosen(QFileDialog::getExistingDirectory(Parent(), Q(caption), Q(dir)));
}

void QtDialogs::VarakozasKezdete(const std::string& ok) {
    okok_.push_back(ok);
    if (!varakozasDoboz_)
        varakozasDoboz_.emplace();
    VarakozasMutatasa();
}

void QtDialogs::VarakozasVege() {
    if (!okok_.empty())
        okok_.pop_back();
    if (!okok_.empty()) {
        VarakozasMutatasa();
    } else {
        if (varakozas_) {
            varakozas_->hide();
            delete varakozas_;
        }
        varakozasDoboz_.reset();
    }
}

void QtDialogs::VarakozasMutatasa() {
    if (!varakozas_) {
        // No close button: the wait ends when its step does.
        varakozas_ = new QDialog(Parent(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        varakozas_->setObjectName(QStringLiteral("VarakozasAblak"));
        varakozas_->setWindowTitle(QStringLiteral("Üzenet"));
        varakozas_->setWindowModality(Qt::ApplicationModal);
        auto* lay = new QVBoxLayout(varakozas_);
        auto* cim = new QLabel(QStringLiteral("Várjon!"), varakozas_);
        cim->setObjectName(QStringLiteral("Label1"));
        QFont f = cim->font();
        f.setBold(true);
        cim->setFont(f);
        auto* ok = new QLabel(varakozas_);
        ok->setObjectName(QStringLiteral("Label2"));
        ok->setWordWrap(true);
        ok->setMinimumWidth(360);
        lay->addWidget(cim);
        lay->addWidget(ok);
    }
    varakozas_->findChild<QLabel*>(QStringLiteral("Label2"))->setText(Q(okok_.back()));
    varakozas_->adjustSize();
    varakozas_->show();
    varakozas_->raise();
    // The step that follows holds the event loop up: the window is painted now. No timer runs
    // meanwhile: its slot would start work of its own in the middle of the held step, which may
    // be a database call waiting for another workstation.
    varakozas_->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
}

void QtDialogs::VarakozasTart() {
    // Only the wait's own window: the step holding the event loop up may be a database call, which
    // no other window's painting (a grid reading its rows) may enter.
    if (varakozas_ && varakozas_->isVisible())
        varakozas_->repaint();
}

bool QtDialogs::VarakozasAmig(const std::function<std::optional<std::string>()>& ok) {
    std::optional<std::string> most = ok();
    if (!most)
        return true;
    // The look of the wait window, with the one way out the user has: "Mégse" (or Esc).
    QDialog d(Parent(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    d.setObjectName(QStringLiteral("VarakozasMegszakithato"));
    d.setWindowTitle(QStringLiteral("Üzenet"));
    auto* lay = new QVBoxLayout(&d);
    auto* cim = new QLabel(QStringLiteral("Várjon!"), &d);
    cim->setObjectName(QStringLiteral("Label1"));
    QFont f = cim->font();
    f.setBold(true);
    cim->setFont(f);
    auto* szoveg = new QLabel(Q(*most), &d);
    szoveg->setObjectName(QStringLiteral("Label2"));
    szoveg->setWordWrap(true);
    szoveg->setMinimumWidth(360);
    auto* megse = new QPushButton(QStringLiteral("Mégse"), &d);
    megse->setObjectName(QStringLiteral("BitBtn1"));
    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(megse);
    lay->addWidget(cim);
    lay->addWidget(szoveg);
    lay->addLayout(gombok);
    QObject::connect(megse, &QPushButton::clicked, &d, &QDialog::reject);
    QTimer ujra(&d);
    ujra.setInterval(500);
    QObject::connect(&ujra, &QTimer::timeout, &d, [&] {
        if (!d.isVisible())
            return;
        most = ok();
        if (!most)
            d.accept();
        else
            szoveg->setText(Q(*most));
    });
    ujra.start();
    const DobozAlatt doboz;
    return d.exec() == QDialog::Accepted;
}

} // namespace ui
