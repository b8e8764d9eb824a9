#include "forms/Varjon.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TVarjonForm::TVarjonForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("VarjonForm"));
    setWindowTitle(QStringLiteral("Üzenet"));
    auto* lay = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Kérem várjon türelemmel, a számítógép dolgozik!"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* row = new QHBoxLayout;
    Label2 = new QLabel(QStringLiteral("Feldolgozott lapok száma :"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    row->addWidget(Label2);
    row->addWidget(Label3, 1);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(25);
    ProgressBar1->setTextVisible(false);
    BitBtn1 = new QPushButton(QStringLiteral("Megszakít"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setEnabled(false);
    BitBtn1->setAutoDefault(false);
    lay->addWidget(Label1);
    lay->addLayout(row);
    lay->addWidget(ProgressBar1);
    lay->addWidget(BitBtn1, 0, Qt::AlignHCenter);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TVarjonForm::Timer1Timer);
    connect(BitBtn1, &QPushButton::clicked, this, &TVarjonForm::BitBtn1Click);
}

void TVarjonForm::Timer1Timer() {
    // A sign of life, not a measure of progress: the bar starts over when it passes its end.
    int v = ProgressBar1->value() + 25;
    ProgressBar1->setValue(v > ProgressBar1->maximum() ? 0 : v);
}

void TVarjonForm::BitBtn1Click() {
    Abort = 1;
}

void TVarjonForm::CloseWindow() {
    closingByProgram_ = true;
    Timer1->stop();
    done(0);
    hide();
}

void TVarjonForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Timer1->start();
}

void TVarjonForm::closeEvent(QCloseEvent* e) {
    if (!closingByProgram_) {
        e->ignore();
        return;
    }
    Timer1->stop();
    QDialog::closeEvent(e);
}

void TVarjonForm::reject() {
    if (closingByProgram_)
        QDialog::reject();
}
