// The report preview window and its wait window, driven without blocking: the modal hook shows
// the windows and the test pumps events while the report is prepared page by page.
#include "common/Dialogs.h"
#include "forms/Nyomtatas.h"
#include "forms/QRPreview.h"
#include "forms/ReportForm.h"
#include "forms/Varjon.h"
#include "report/Render.h"
#include "ui/Modal.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

int g_argc = 1;
char g_arg0[] = "forms_tests";
char* g_argv[] = {g_arg0, nullptr};

struct WidgetEnvironment : ::testing::Environment {
    void SetUp() override {
        if (!QCoreApplication::instance())
            new QApplication(g_argc, g_argv);
    }
};
[[maybe_unused]] auto* g_env = ::testing::AddGlobalTestEnvironment(new WidgetEnvironment);

template <class Pred> bool PumpUntil(Pred pred, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (!pred() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return pred();
}

// A report of n pages: one detail band per page.
struct PagesReport {
    report::Report r;
    int pages;
    int done = 0;
    explicit PagesReport(int n) : pages(n) {
        r.NeedData = [this] { return done < pages; };
        auto* d = r.AddBand(report::BandType::Detail, "QRBand2", 250);
        auto* l = d->AddLabel("QRLabel11", "", 0, 0, 50);
        d->BeforePrint = [this, l](report::Band&, bool&) { l->Caption = "lap " + std::to_string(++done); };
    }
};

struct PreviewFixture : ::testing::Test {
    ui::ModalScript oldHook;
    std::shared_ptr<common::ScriptedDialogs> dialogs = std::make_shared<common::ScriptedDialogs>();
    std::shared_ptr<common::Dialogs> oldDialogs;
    std::vector<QString> modal; // object names of the windows shown modally
    void SetUp() override {
        oldHook = ui::SetModalScript([this](QDialog& d) {
            modal.push_back(d.objectName());
            d.show();
            return 0;
        });
        oldDialogs = common::SetDialogs(dialogs);
    }
    void TearDown() override {
        ui::SetModalScript(oldHook);
        common::SetDialogs(oldDialogs);
        TNyomtatasForm::PrintSetupHook = nullptr;
        TNyomtatasForm::PdfExportHook = nullptr;
    }
    // Shows w and waits until its report is prepared (or stopped).
    void ShowAndPrepare(TNyomtatasForm& w) {
        bool ended = false;
        QObject::connect(&w, &TNyomtatasForm::preparationEnded, [&] { ended = true; });
        w.show();
        ASSERT_TRUE(PumpUntil([&] { return ended; }));
    }
};

} // namespace

TEST_F(PreviewFixture, OnePageReportEnablesStopWithTheFirstPageAndClosesTheWaitWindow) {
    PagesReport rep(1);
    TNyomtatasForm w;
    w.SetReport(&rep.r);
    EXPECT_EQ(w.Label1->text(), "/");
    EXPECT_FALSE(w.VarjonForm->BitBtn1->isEnabled());
    EXPECT_EQ(w.VarjonForm->ProgressBar1->value(), 25);
    bool stopEnabledAtFirstPage = false;
    QString countAtFirstPage;
    QObject::connect(&w, &TNyomtatasForm::pageAvailable, [&](int n) {
        if (n == 1) {
            stopEnabledAtFirstPage = w.VarjonForm->BitBtn1->isEnabled();
            countAtFirstPage = w.VarjonForm->Label3->text();
        }
    });
    ShowAndPrepare(w);
    EXPECT_EQ(modal, (std::vector<QString>{"VarjonForm"}));
    EXPECT_TRUE(stopEnabledAtFirstPage);
    EXPECT_EQ(countAtFirstPage, "1");
    EXPECT_FALSE(w.VarjonForm->isVisible());
    EXPECT_TRUE(w.KeyPreview());
    EXPECT_EQ(w.Label1->text(), "1/1");
    EXPECT_FALSE(w.Label2->isVisibleTo(&w));
    EXPECT_EQ(rep.r.Printer()->Status(), report::PrepareStatus::Finished);
}

TEST_F(PreviewFixture, StopAfterTheFirstPageKeepsThePagesPreparedSoFar) {
    PagesReport rep(50);
    TNyomtatasForm w;
    w.SetReport(&rep.r);
    QObject::connect(&w, &TNyomtatasForm::pageAvailable, [&](int n) {
        if (n == 1)
            w.VarjonForm->BitBtn1->click();
    });
    ShowAndPrepare(w);
    EXPECT_EQ(w.VarjonForm->Abort, 1);
    EXPECT_EQ(rep.r.Printer()->Status(), report::PrepareStatus::Cancelled);
    EXPECT_EQ(rep.r.Printer()->PageCount(), 2); // the next page notification stopped it
    EXPECT_TRUE(w.Label2->isVisibleTo(&w));
    EXPECT_EQ(w.Label2->text(), "A lista nem teljes! A felgyűjtés megszakadt.");
    EXPECT_FALSE(w.VarjonForm->isVisible());
    // The pages prepared can be paged through; moves beyond either end do nothing.
    EXPECT_EQ(w.Label1->text(), "1/2");
    w.BitBtnClick(8);
    EXPECT_EQ(w.Label1->text(), "2/2");
    w.BitBtnClick(8);
    EXPECT_EQ(w.Label1->text(), "2/2");
    w.BitBtnClick(6);
    w.BitBtnClick(7);
    EXPECT_EQ(w.Label1->text(), "1/2");
    w.BitBtnClick(9);
    EXPECT_EQ(w.QRPreview1->PageNumber(), 2);
}

TEST_F(PreviewFixture, EscClosesOnlyAfterTheReportIsComplete) {
    PagesReport rep(3);
    TNyomtatasForm w;
    w.SetReport(&rep.r);
    bool stillOpenAfterEsc = false;
    QObject::connect(&w, &TNyomtatasForm::pageAvailable, [&](int n) {
        if (n == 1) {
            QTest::keyClick(&w, Qt::Key_Escape);
            QTest::keyClick(w.VarjonForm, Qt::Key_Escape);
            stillOpenAfterEsc = w.isVisible() && w.VarjonForm->isVisible();
        }
    });
    ShowAndPrepare(w);
    EXPECT_TRUE(stillOpenAfterEsc);
    EXPECT_EQ(rep.r.Printer()->PageCount(), 3);
    EXPECT_TRUE(w.isVisible());
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

namespace {

// Counts the paintings of a widget (the preview's page) that the test did not ask for itself.
struct PaintCounter : QObject {
    int paints = 0;
    bool own = false; // the test's own grab is under way
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !own)
            ++paints;
        return false;
    }
};

// What the preview's page widget shows, and page `index` drawn alone at the widget's size.
QImage Shown(QWidget& page, PaintCounter& c) {
    c.own = true;
    QImage img = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
    c.own = false;
    return img;
}
QImage Drawn(const report::PreparedPages& pages, int index, QSize size) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    report::RenderPage(p, pages.GetPage(index), QRectF(0, 0, size.width(), size.height()));
    return img;
}

} // namespace

TEST_F(PreviewFixture, TheShownPageIsDrawnWhenItArrivesAndWhenThePreparationEndsNotForEachFurtherPage) {
    PagesReport rep(40);
    TNyomtatasForm w;
    w.SetReport(&rep.r);
    QWidget& page = *w.QRPreview1->widget();
    PaintCounter c;
    page.installEventFilter(&c);
    int paintsAtPage2 = -1, paintsAtPage40 = -1;
    QImage during, page1During, page2During;
    QString labelDuring;
    QObject::connect(&w, &TNyomtatasForm::pageAvailable, [&](int n) {
        if (n == 2)
            paintsAtPage2 = c.paints;
        if (n == 40)
            paintsAtPage40 = c.paints;
        if (n == 20) {
            during = Shown(page, c);
            page1During = Drawn(*rep.r.Printer(), 0, page.size());
            page2During = Drawn(*rep.r.Printer(), 1, page.size());
            labelDuring = w.Label1->text();
        }
    });
    ShowAndPrepare(w);
    // Page 1 was drawn when it arrived (before page 2 did); the 38 pages after it drew nothing.
    EXPECT_GE(paintsAtPage2, 1);
    EXPECT_EQ(paintsAtPage40, paintsAtPage2);
    // While the pages arrive, the page shown is page 1 as it was prepared, and the count follows.
    ASSERT_FALSE(during.isNull());
    EXPECT_EQ(during, page1During);
    EXPECT_NE(during, page2During);
    EXPECT_EQ(labelDuring, "1/20");
    // The end of the preparation draws it once more, and the count is the whole report's.
    EXPECT_TRUE(PumpUntil([&] { return c.paints > paintsAtPage40; }));
    EXPECT_EQ(w.Label1->text(), "1/40");
    EXPECT_EQ(w.QRPreview1->PageCount(), 40);
    const QImage after = Shown(page, c);
    EXPECT_EQ(after, Drawn(*rep.r.Printer(), 0, page.size()));
    EXPECT_TRUE(after.save(QString(PELONAR_FORMS_SHOTS) + "/preview_page1_after.png"));
    // Paging on draws the page asked for.
    w.BitBtnClick(8);
    EXPECT_EQ(w.Label1->text(), "2/40");
    EXPECT_EQ(Shown(page, c), Drawn(*rep.r.Printer(), 1, page.size()));
}

TEST_F(PreviewFixture, CancelledPrinterSetUpPrintsNothingAndEnablesTheButtonsAgain) {
    PagesReport rep(3);
    TNyomtatasForm w;
    w.SetReport(&rep.r);
    ShowAndPrepare(w);
    QTemporaryDir dir;
    const QString out = dir.filePath("out.pdf");
    bool buttonsOffDuring = false, closeRefused = false;
    int offeredPages = 0;
    TNyomtatasForm::PrintSetupHook = [&](QPrinter& p, int count, QWidget*) {
        offeredPages = count;
        buttonsOffDuring = !w.BitBtn1->isEnabled() && !w.BitBtn2->isEnabled() && !w.BitBtn10->isEnabled();
        closeRefused = !w.close() && w.isVisible();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(out);
        return false;
    };
    w.BitBtnClick(1);
    EXPECT_EQ(offeredPages, 3);
    EXPECT_TRUE(buttonsOffDuring);
    EXPECT_TRUE(closeRefused);
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_EQ(rep.r.Tag, 1);
    EXPECT_TRUE(w.BitBtn1->isEnabled());
    EXPECT_TRUE(w.BitBtn2->isEnabled());

    // Confirmed: the chosen range is printed.
    TNyomtatasForm::PrintSetupHook = [&](QPrinter& p, int, QWidget*) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(out);
        p.setFromTo(2, 3);
        return true;
    };
    w.BitBtnClick(1);
    EXPECT_EQ(rep.r.Tag, 0);
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 2);
}

TEST_F(PreviewFixture, PdfButtonRunsTheExportWithButtonsOffAndShowsItsError) {
    PagesReport rep(1);
    TNyomtatasForm w;
    w.SetReport(&rep.r);
    ShowAndPrepare(w);
    bool off = false;
    TNyomtatasForm::PdfExportHook = [&](TNyomtatasForm& f) {
        off = !f.BitBtn2->isEnabled() && !f.CanClose();
        EXPECT_EQ(f.Report(), &rep.r);
        throw std::runtime_error("A cég kódja nem elérhető: ");
    };
    w.BitBtnClick(10);
    EXPECT_TRUE(off);
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].request.text, "A cég kódja nem elérhető: ");
    EXPECT_EQ(dialogs->shown[0].request.caption, "Üzenetkezelő");
    EXPECT_EQ(dialogs->shown[0].request.icon, common::MsgIcon::Error);
    EXPECT_TRUE(w.BitBtn10->isEnabled());
    EXPECT_TRUE(w.isVisible());
}

TEST_F(PreviewFixture, NeverNarrowerThan451AndExitStaysAtTheRightEdge) {
    PagesReport rep(1);
    TNyomtatasForm w;
    w.SetReport(&rep.r);
    ShowAndPrepare(w);
    w.showNormal();
    w.resize(300, 400);
    QCoreApplication::processEvents();
    EXPECT_GE(w.width(), 451);
    w.resize(800, 400);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.BitBtn2->x(), w.Panel1->width() - w.BitBtn2->width() - 8);
    EXPECT_FALSE(w.BitBtn11->isVisibleTo(&w));
    // Zoom buttons.
    w.BitBtnClick(4);
    EXPECT_EQ(w.QRPreview1->Zoom(), 100);
    w.BitBtnClick(3);
    EXPECT_LT(w.QRPreview1->Zoom(), 100);
    w.BitBtnClick(5);
    EXPECT_GT(w.QRPreview1->Zoom(), 0);
}

TEST_F(PreviewFixture, WaitWindowTimerStepsTheBarAndStartsOver) {
    TVarjonForm v;
    EXPECT_EQ(v.windowTitle(), "Üzenet");
    EXPECT_EQ(v.Timer1->interval(), 1000);
    EXPECT_FALSE(v.Timer1->isActive());
    v.Timer1Timer();
    v.Timer1Timer();
    v.Timer1Timer();
    EXPECT_EQ(v.ProgressBar1->value(), 100);
    v.Timer1Timer();
    EXPECT_EQ(v.ProgressBar1->value(), 0);
    v.show();
    EXPECT_TRUE(v.Timer1->isActive());
    v.close(); // the user cannot close it
    EXPECT_TRUE(v.isVisible());
    v.CloseWindow();
    EXPECT_FALSE(v.isVisible());
    EXPECT_FALSE(v.Timer1->isActive());
}

namespace {
struct SampleQRForm : forms::ReportForm {
    SampleQRForm() : ReportForm("List_TorzsKifhelyQRForm") {
        QuickRep1.NeedData = [this] { return rows-- > 0; };
        auto* d = QuickRep1.AddBand(report::BandType::Detail, "QRBand2", 10);
        d->BeforePrint = [this](report::Band&, bool&) {
            if (fail)
                throw std::runtime_error("range error");
        };
    }
    int rows = 3;
    bool fail = false;
};
} // namespace

TEST_F(PreviewFixture, ReportFormPreviewProtocol) {
    SampleQRForm form;
    QPointer<TNyomtatasForm> shown;
    std::string titleWhileShown;
    ui::SetModalScript([&](QDialog& d) {
        modal.push_back(d.objectName());
        d.show();
        if (auto* w = qobject_cast<TNyomtatasForm*>(&d)) {
            shown = w;
            PumpUntil([&] { return w->KeyPreview(); });
            titleWhileShown = w->Report()->ReportTitle;
            EXPECT_EQ(w->QRPreview1->Printer(), form.QuickRep1.Printer());
            w->close();
        }
        return 0;
    });
    form.QuickRep1.Preview();
    EXPECT_EQ(modal, (std::vector<QString>{"NyomtatasForm", "VarjonForm"}));
    EXPECT_EQ(titleWhileShown, "List_TorzsKifhelyQRForm");
    EXPECT_EQ(form.QuickRep1.ReportTitle, "List_TorzsKifhelyQRForm");
    EXPECT_EQ(form.QuickRep1.Printer()->PageCount(), 1);
    PumpUntil([&] { return shown.isNull(); }, 2000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull()); // the window freed itself

    // An error while preparing closes the window and reaches the caller.
    form.rows = 3;
    form.fail = true;
    ui::SetModalScript([&](QDialog& d) {
        d.show();
        // The window frees itself when it closes, possibly while the events are pumped: it is only
        // looked at through a guarded pointer.
        if (QPointer<TNyomtatasForm> w = qobject_cast<TNyomtatasForm*>(&d))
            PumpUntil([&] { return w.isNull() || !w->isVisible(); });
        return 0;
    });
    EXPECT_THROW(form.QuickRep1.Preview(), std::runtime_error);
}
