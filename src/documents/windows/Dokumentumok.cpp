#include "documents/windows/Dokumentumok.h"

#include "data/DataModule1.h"
#include "documents/ElozoEviTablak.h"
#include "documents/windows/List_Berkarton.h"
#include "documents/windows/List_Berlap.h"
#include "documents/windows/List_EFOigazolas.h"
#include "documents/windows/List_EKHOigazolas.h"
#include "documents/windows/List_EgysMunkugyNyilvQR.h"
#include "documents/windows/List_Foglig.h"
#include "documents/windows/List_MunkidoKedv.h"
#include "documents/windows/List_MunkidoKedvOssz.h"
#include "documents/windows/List_Munkig.h"
#include "documents/windows/List_NyilvTartVetQR.h"
#include "documents/windows/List_Szab.h"
#include "documents/windows/List_SzabKerFelh.h"
#include "documents/windows/List_Torzslap.h"
#include "ui/Modal.h"

namespace documents {

void List_BerlapMegnyit() {
    ui::RunModal<TList_BerlapForm>();
}

void List_BerkartonMegnyit() {
    ui::RunModal<TList_BerkartonForm>();
}

void List_FogligMegnyit() {
    ui::RunModal<TList_FogligForm>();
}

void List_SzabMegnyit() {
    ui::RunModal<TList_SzabForm>();
}

void List_SzabKerFelhMegnyit() {
    ui::RunModal<TList_SzabKerFelhForm>();
}

void List_MunkidoKedvMegnyit() {
    ui::RunModal<TList_MunkidoKedvForm>();
}

void List_MunkidoKedvOsszMegnyit() {
    ui::RunModal<TList_MunkidoKedvOsszForm>();
}

void List_MunkigMegnyit(const std::string& elozoEviAlias) {
    ui::RunModal<TList_MunkigForm>(ElozoEviAdatbazis(elozoEviAlias));
}

void List_EKHOigazolasMegnyit() {
    ui::RunModal<TList_EKHOigazolasForm>();
}

void List_EFOigazolasMegnyit() {
    ui::RunModal<TList_EFOigazolasForm>();
}

namespace {
// A one-page form about the employee TableDolgozo is on; nothing without one.
template <class Form> void EgyDolgozoNyomtat() {
    auto& dolgozo = data::DM1->TableDolgozo;
    if (!dolgozo.Active() || dolgozo.IsEmpty())
        return;
    Form form;
    form.QuickRep1.Preview();
}
} // namespace

void List_NyilvTartVetNyomtat() {
    EgyDolgozoNyomtat<TList_NyilvTartVetQRForm>();
}

void List_EgysMunkugyNyilvNyomtat() {
    EgyDolgozoNyomtat<TList_EgysMunkugyNyilvQRForm>();
}

void List_TorzslapMegnyit() {
    ui::RunModal<TList_TorzslapForm>();
}

} // namespace documents
