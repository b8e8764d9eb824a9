// The main window: the current company at the bottom, six large tool buttons, the picture, and the
// main menu through which every function of the program is reached (FomenuMenu.cpp). Its start-up
// sequence (Inditas.cpp) opens the year's data and lets the user choose the first company.
#pragma once

#include <QMainWindow>
#include <QRect>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QMenu;

namespace ui {
class Button;
}

namespace app {

class TFomenuForm : public QMainWindow {
    Q_OBJECT
  public:
    explicit TFomenuForm(QWidget* parent = nullptr);
    ~TFomenuForm() override;

    // --- components
    QFrame* Panel1; // the company: Label1..Label6
    QFrame* Panel2; // client area: Panel3 and Panel4
    QFrame* Panel3; // the tool buttons and the reduced-mode label
    QFrame* Panel4; // the picture
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    QLabel* Label16; // "Csökkentett mód": visible only in reduced mode
    ui::Button *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5, *BitBtn6;
    QLabel* Image3;
    // Top-level menus.
    QMenu *MNU_Torzsk, *MNU_Szamf, *MNU_LIST_Kifiz, *MNU_LIST_Ossz, *MNU_LIST_Eseti, *MNU_Szerviz, *MNU_Ado,
        *MNU_MAdo, *MNU_Segitseg;

    // A menu item, or a top-level menu's own item, by its component name; nullptr when unknown.
    QAction* Menu(const std::string& name) const;
    // The items of a top-level menu (separators left out, hidden ones in), in menu order.
    std::vector<QAction*> MenuTetelek(QMenu* menu) const;
    // The item is in its menu (hidden items never are).
    bool Lathato(const QAction* a) const;
    std::vector<QMenu*> FoMenuk() const;
    std::vector<ui::Button*> Gombok() const;

    // --- behaviour
    void FormCreate();
    void FormResize();
    // Opens the window maximised on its screen's work area (also where no window manager does it).
    void MaximalizaltMegnyitas();
    // The start-up sequence, run when the window is shown for the first time. Returns false when
    // the program is to end (no alias, no user name).
    bool FormShow();
    void CsokkentettMod();
    bool Csokkentett() const; // Label16 is shown
    void BitBtnClick(int tag);
    void FormHiv(int n);
    void MenuClick(const std::string& itemName);
    void MNU_ProgParamClick();
    void MNU_ProgNaplozClick();
    void MNU_Segits_SugoClick();
    void MNU_Torzsk_KilepClick();

    // --- windows of other subsystems. Each is wired in Ablakok.cpp with one line; until then the
    // item stays in the menu and choosing it says in one line that its window is not there yet
    // (NemKeszult).
    // The window an item opens: create it, show it modally, free it.
    void AblakBekot(const std::string& itemName, std::function<void()> open);
    bool AblakBekotve(const std::string& itemName) const { return ablakok_.count(itemName) > 0; }
    std::function<void()> CegekAblak;           // TTorzskezCegekForm (also the start-up's first company)
    std::function<void()> DolgozoAblak;         // FormHiv(1): TTorzskezDolgozoForm
    std::function<void(int mod)> SzamfejtAblak; // FormHiv(2)/(3): TSzamfejtForm after SzamfejtBeallit(mod)

    // Set when the start-up or a full restore asked the program to end.
    bool ProgramVege() const { return programVege_; }
    void ProgramBefejez();

  protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void MenuLetrehoz();
    // Opens the window, or says that the item's window is not built yet.
    void Megnyit(const std::function<void()>& ablak, const std::string& itemName);
    void NemKeszult(const std::string& itemName);
    void Kep();
    std::map<std::string, QAction*> menuk_;
    std::map<QMenu*, std::vector<QAction*>> tetelek_;
    std::map<std::string, std::function<void()>> ablakok_;
    bool programVege_ = false;
};

// The one line an item whose window is not built yet shows (felirat: the item's caption).
std::string NemKeszultUzenet(const std::string& felirat);

// The maximised window's place: the work area, one pixel lower when that is the whole screen's height.
QRect MaximaltMeret(const QRect& munkaterulet, const QRect& kepernyo);

// The one instance, created by the main block (nullptr outside the program and the tests).
extern TFomenuForm* FomenuForm;

} // namespace app
