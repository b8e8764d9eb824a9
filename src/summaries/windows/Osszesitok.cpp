#include "summaries/windows/Osszesitok.h"

#include "summaries/windows/List_BevalSeg.h"
#include "summaries/windows/List_Cimletjegyz.h"
#include "summaries/windows/List_JarulOssz.h"
#include "summaries/windows/List_Jogcim.h"
#include "summaries/windows/List_JogcimOssz.h"
#include "summaries/windows/List_Kifiz.h"
#include "ui/Modal.h"

namespace summaries {

void List_JogcimOsszMegnyit() {
    ui::RunModal<TList_JogcimOsszForm>();
}

void List_JogcimMegnyit() {
    ui::RunModal<TList_JogcimForm>();
}

void List_CimletjegyzMegnyit() {
    ui::RunModal<TList_CimletjegyzForm>();
}

void List_KifizMegnyit() {
    ui::RunModal<TList_KifizForm>();
}

void List_JarulOsszMegnyit() {
    ui::RunModal<TList_JarulOsszForm>();
}

void List_BevalSegMegnyit() {
    ui::RunModal<TList_BevalSegForm>();
}

} // namespace summaries
