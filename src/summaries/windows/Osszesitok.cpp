/*
 * Ten entry points for the payroll summaries, each a single call of ui::RunModal with its window
 * class. Adding a summary takes its window header among the includes and one more function of this
 * form.
 */
#include "summaries/windows/Osszesitok.h"

#include "summaries/windows/List_BevEll.h"
#include "summaries/windows/List_BevalSeg.h"
#include "summaries/windows/List_Cimletjegyz.h"
#include "summaries/windows/List_Fokfel.h"
#include "summaries/windows/List_JarulOssz.h"
#include "summaries/windows/List_Jogcim.h"
#include "summaries/windows/List_JogcimOssz.h"
#include "summaries/windows/List_Kifiz.h"
#include "summaries/windows/List_KoltsFeloszt.h"
#include "summaries/windows/List_Stat.h"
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

void List_FokfelMegnyit() {
    ui::RunModal<TList_FokfelForm>();
}

void List_KoltsFelosztMegnyit() {
    ui::RunModal<TList_KoltsFelosztForm>();
}

void List_BevEllMegnyit() {
    ui::RunModal<TList_BevEllForm>();
}

void List_StatMegnyit() {
    ui::RunModal<TList_StatForm>();
}

} // namespace summaries
