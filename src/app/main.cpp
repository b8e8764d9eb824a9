// The program entry: the data module, the main window and the message loop.
#include "app/Ablakok.h"
#include "app/Adatbazis.h"
#include "app/Fomenu.h"
#include "app/Naplo.h"
#include "app/Program.h"
#include "common/Dialogs.h"
#include "data/DataModule1.h"
#include "ui/QtDialogs.h"
#include "ui/Vedett.h"

#include <QTimer>

int main(int argc, char** argv) {
    app::TApplication a(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(app::kAlkalmazasCim));
    common::SetDialogs(std::make_shared<ui::QtDialogs>());
    int eredmeny = 0;
    {
        data::TDM1 dm1;
        app::TFomenuForm fomenu;
        app::AblakokBekotese(fomenu);
        fomenu.MaximalizaltMegnyitas();
        QTimer::singleShot(0, &fomenu, [&fomenu] { ui::Vedett(&fomenu, [&] { fomenu.FormShow(); }); });
        eredmeny = a.exec();
        app::AdatbazisZar();
    }
    return eredmeny;
}
