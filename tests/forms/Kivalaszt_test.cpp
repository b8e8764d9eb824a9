// The pick dialog driven as a clerk would: keys and clicks into its grid, the data module's table
// checked afterwards.
#include "PickFixture.h"

#include "forms/Kivalaszt.h"
#include "forms/KivalasztSQL.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Modal.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

using forms::TKivalasztForm;

namespace {

class KivalasztTest : public picktest::PickTest {
  protected:
    void SetUp() override {
        PickTest::SetUp();
        // Code order and name order differ on purpose.
        Employees({{"001", "Nagy Béla", "1"},
                   {"002", "Kovács Éva", "2"},
                   {"003", "Ábel Ottó", "1"},
                   {"004", "kozma péter", "3"},
                   {"005", "Kiss Anna", "2"},
                   {"006", "Zöld Ede", "1"}});
        dm_->TableDolgozo.Open();
    }

    std::string Current() { return dm_->TableDolgozo.FieldByName("DG_TORZSSZAM").AsString(); }
    std::string MemName() { return dm_->RxMemory2.FieldByName("DG_NEV").AsString(); }

    // The grid's column of a field, row by row as shown.
    static std::vector<std::string> Column(TKivalasztForm& f, int column) {
        std::vector<std::string> out;
        auto* m = f.DBGrid1->Model();
        for (int r = 0; r < m->rowCount(); ++r)
            out.push_back(m->index(r, column).data().toString().toStdString());
        return out;
    }
    static void ClickTitle(TKivalasztForm& f, int column) {
        QHeaderView* h = f.DBGrid1->horizontalHeader();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(column) + 4, 4));
    }
    void Employee5(TKivalasztForm& f, int pozicio = 0) {
        f.KivalasztBeallit(5, "", "DG_TORZSSZAM", 73, "DG_NEV", 336, "DG_MHKOD", 43, pozicio);
    }
};

TEST_F(KivalasztTest, EscReturnsTheTableToItsRecordAndEnterLeavesItOnTheChoice) {
    dm_->TableDolgozo.Locate("DG_TORZSSZAM", {"003"});
    TKivalasztForm f;
    Employee5(f);
    std::string whileOpen;
    {
        ui::ScopedModalScript s([&](QDialog& d) {
            d.show();
            QTest::keyClick(f.DBGrid1, Qt::Key_Down);
            QTest::keyClick(f.DBGrid1, Qt::Key_Down);
            whileOpen = Current(); // the table follows the cursor while the dialog is open
            QTest::keyClick(f.DBGrid1, Qt::Key_Escape);
            return d.result();
        });
        EXPECT_EQ(ui::ShowModal(f), QDialog::Rejected);
    }
    EXPECT_EQ(whileOpen, "003"); // the list started at its first row: two rows down is 003 again
    EXPECT_FALSE(f.ErtekAtad());
    EXPECT_EQ(Current(), "003");
    EXPECT_FALSE(dm_->RxMemory2.Active());

    // Again from 003 at the first row: one down and Enter picks 002.
    Employee5(f);
    {
        ui::ScopedModalScript s([&](QDialog& d) {
            d.show();
            QTest::keyClick(f.DBGrid1, Qt::Key_Down);
            QTest::keyClick(f.DBGrid1, Qt::Key_Return);
            return d.result();
        });
        EXPECT_EQ(ui::ShowModal(f), QDialog::Accepted);
    }
    EXPECT_TRUE(f.ErtekAtad());
    EXPECT_EQ(Current(), "002");
}

TEST_F(KivalasztTest, EscAfterBrowsingRestoresAnotherStartRecord) {
    dm_->TableDolgozo.Locate("DG_TORZSSZAM", {"005"});
    TKivalasztForm f;
    Employee5(f, 1); // starts on the table's record
    EXPECT_EQ(MemName(), "Kiss Anna");
    ui::ScopedModalScript s([&](QDialog& d) {
        d.show();
        QTest::keyClick(f.DBGrid1, Qt::Key_Up);
        QTest::keyClick(f.DBGrid1, Qt::Key_Up);
        EXPECT_EQ(Current(), "003");
        QTest::keyClick(f.DBGrid1, Qt::Key_Escape);
        return d.result();
    });
    ui::ShowModal(f);
    EXPECT_FALSE(f.ErtekAtad());
    EXPECT_EQ(Current(), "005");
}

TEST_F(KivalasztTest, TypeAheadSearchesTheBoldNameColumnAndBackspaceSearchesAgain) {
    TKivalasztForm f;
    Employee5(f);
    f.show();
    ClickTitle(f, 1); // the name column: bold, rows in name order, type-ahead searches names
    EXPECT_EQ(f.DBGrid1->BoldColumn(), 1);
    EXPECT_EQ(Column(f, 1), (std::vector<std::string>{"Ábel Ottó", "Kiss Anna", "Kovács Éva", "kozma péter",
                                                      "Nagy Béla", "Zöld Ede"}));
    QTest::keyClick(f.DBGrid1, 'k');
    EXPECT_EQ(f.Edit1->text(), "k");
    EXPECT_EQ(MemName(), "Kiss Anna");
    EXPECT_EQ(Current(), "005");
    QTest::keyClick(f.DBGrid1, 'o');
    EXPECT_EQ(f.Edit1->text(), "ko");
    EXPECT_EQ(MemName(), "Kovács Éva");
    EXPECT_EQ(Current(), "002");
    QTest::keyClick(f.DBGrid1, Qt::Key_Backspace);
    EXPECT_EQ(f.Edit1->text(), "k");
    EXPECT_EQ(MemName(), "Kiss Anna");
    // Nothing begins with "kx": the cursor stays.
    QTest::keyClick(f.DBGrid1, 'x');
    EXPECT_EQ(f.Edit1->text(), "kx");
    EXPECT_EQ(MemName(), "Kiss Anna");
    // Upper case finds lower case; "á" is a letter of its own case-folded too.
    QTest::keyClicks(f.DBGrid1, QString());
    f.Edit1->clear();
    QTest::keyClick(f.DBGrid1, Qt::Key_Backspace); // empty text: the first row
    EXPECT_EQ(MemName(), "Ábel Ottó");
    QTest::keyClicks(f.DBGrid1, "KOZ");
    EXPECT_EQ(MemName(), "kozma péter");
    QTest::keyClick(f.DBGrid1, Qt::Key_Escape);
}

// The list copies only what it shows, searches and positions by; the first key stroke after
// opening searches the code column at once.
TEST_F(KivalasztTest, TheCopyHoldsTheListsFieldsAndTheFirstKeySearchesCodes) {
    Employees({{"0150", "Vég Elek", "1"}, {"0105", "Szép Ilona", "2"}});
    TKivalasztForm f;
    Employee5(f);
    EXPECT_EQ(dm_->RxMemory2.FieldCount(), 3); // of the employee table's 200-odd fields
    EXPECT_EQ(dm_->RxMemory2.FieldByName("DG_NEV").DisplayLabel(),
              dm_->TableDolgozo.FieldByName("DG_NEV").DisplayLabel());
    f.show();
    QTest::keyClicks(f.DBGrid1, "01");
    EXPECT_EQ(MemName(), "Szép Ilona"); // "0105": the first code beginning with "01" in code order
    QTest::keyClick(f.DBGrid1, '5');
    EXPECT_EQ(MemName(), "Vég Elek");
    EXPECT_EQ(Current(), "0150");
    QTest::keyClick(f.DBGrid1, Qt::Key_Escape);
}

TEST_F(KivalasztTest, TenTicksWithoutAKeyEmptyTheSearchText) {
    TKivalasztForm f;
    Employee5(f);
    f.show();
    QTest::keyClicks(f.DBGrid1, "00");
    EXPECT_TRUE(f.Timer1->isActive());
    for (int i = 0; i < 9; ++i)
        f.Timer1Timer();
    EXPECT_EQ(f.Edit1->text(), "00");
    QTest::keyClick(f.DBGrid1, '4'); // a key stroke starts the count again
    EXPECT_EQ(f.Ticks(), 0);
    for (int i = 0; i < 9; ++i)
        f.Timer1Timer();
    EXPECT_EQ(f.Edit1->text(), "004");
    f.Timer1Timer();
    EXPECT_EQ(f.Edit1->text(), "");
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_EQ(f.Ticks(), 0);
    QTest::keyClick(f.DBGrid1, '0');
    EXPECT_EQ(f.Edit1->text(), "0"); // a new search text
    f.reject();
}

TEST_F(KivalasztTest, ClickingTitlesSortsByNameAndBackByCode) {
    TKivalasztForm f;
    Employee5(f);
    f.show();
    ClickTitle(f, 1);
    EXPECT_EQ(Column(f, 0), (std::vector<std::string>{"003", "005", "002", "004", "001", "006"}));
    ClickTitle(f, 0);
    EXPECT_EQ(f.DBGrid1->BoldColumn(), 0);
    EXPECT_EQ(Column(f, 0), (std::vector<std::string>{"001", "002", "003", "004", "005", "006"}));
    QTest::keyClicks(f.DBGrid1, "00");
    QTest::keyClick(f.DBGrid1, '6'); // code search again
    EXPECT_EQ(Current(), "006");
    // A single click on a cell picks.
    QRect cell = f.DBGrid1->visualRect(f.DBGrid1->Model()->index(3, 1));
    QTest::mouseClick(f.DBGrid1->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_TRUE(f.ErtekAtad());
    EXPECT_EQ(Current(), "004");
}

TEST_F(KivalasztTest, ValueSetsOfOneTypeOrAsTheTableIsFiltered) {
    Sql("DELETE FROM Ertekkeszlet");
    for (auto [t, e, n] :
         {std::tuple{"A", "1", "Egy"}, {"A", "2", "Kettő"}, {"B", "1", "Bé egy"}, {"C", "9", "Cé"}})
        db_->Exec("INSERT INTO Ertekkeszlet (EK_TIPUS, EK_ERTEK, EK_ERTEKNEV) VALUES (?, ?, ?)", {t, e, n});
    auto& ek = dm_->TableErtekkeszlet;
    ek.Open();
    TKivalasztForm f;
    f.KivalasztBeallit(1, "A", "EK_ERTEK", 35, "EK_ERTEKNEV", 226, "", 0, 0);
    EXPECT_EQ(dm_->RxMemory2.RecordCount(), 2);
    EXPECT_EQ(dm_->RxMemory2.FieldByName("EK_ERTEKNEV").DisplayLabel(), "Név");
    f.reject();
    EXPECT_TRUE(ek.Filtered()); // the caller switches the type filter off
    EXPECT_EQ(ek.RecordCount(), 2);

    // Without a type: the table as it is filtered now (type A still), and the type column's label.
    f.KivalasztBeallit(1, "", "EK_ERTEK", 35, "EK_ERTEKNEV", 226, "", 0, 0);
    EXPECT_EQ(dm_->RxMemory2.RecordCount(), 2);
    EXPECT_EQ(dm_->RxMemory2.FieldByName("EK_TIPUS").DisplayLabel(), "Típus");
    f.reject();
    ek.SetFiltered(false);
    f.KivalasztBeallit(1, "", "EK_ERTEK", 35, "EK_ERTEKNEV", 226, "", 0, 0);
    EXPECT_EQ(dm_->RxMemory2.RecordCount(), 4);
    // Enter on the third row leaves the value-set table on B/1.
    ui::ScopedModalScript s([&](QDialog& d) {
        d.show();
        QTest::keyClick(f.DBGrid1, Qt::Key_Down);
        QTest::keyClick(f.DBGrid1, Qt::Key_Down);
        QTest::keyClick(f.DBGrid1, Qt::Key_Enter);
        return d.result();
    });
    ui::ShowModal(f);
    EXPECT_EQ(ek.FieldByName("EK_TIPUS").AsString() + ek.FieldByName("EK_ERTEK").AsString(), "B1");
}

TEST_F(KivalasztTest, GridAndFormWidthsFollowTheWidthRule) {
    dm_->TableMhely.Open();
    dm_->TableFEOR.Open();
    dm_->TableCegek.Open();
    TKivalasztForm f;
    f.setFont(RegiBetu());
    struct Case {
        int mode;
        const char *a, *b, *c;
        int wa, wb, wc, grid;
    };
    for (const Case& k : {Case{3, "MH_KOD", "MH_NEV", "", 43, 226, 0, 303}, // 2 + 43 + 226 + 0 + 32
                          Case{7, "CG_KOD", "CG_NEV", "CG_RNEV", 25, 336, 116, 512},
                          Case{5, "DG_TORZSSZAM", "DG_NEV", "DG_MHKOD", 73, 336, 0, 444},
                          Case{3, "MH_KOD", "", "", 40, 0, 0, 121},           // 73 is too narrow
                          Case{3, "MH_KOD", "MH_NEV", "", 43, 44, 0, 121}}) { // 121 exactly: the minimum
        SCOPED_TRACE(k.grid);
        f.KivalasztBeallit(k.mode, "", k.a, k.wa, k.b, k.wb, k.c, k.wc, 0);
        EXPECT_EQ(f.GridWidth(), k.grid);
        EXPECT_EQ(f.DBGrid1->width(), k.grid);
        EXPECT_EQ(f.width(), k.grid + 6);
        EXPECT_EQ(f.Edit1->width(), k.grid);
        f.reject();
    }
    // A column of width 0 is there but hidden.
    f.KivalasztBeallit(5, "", "DG_TORZSSZAM", 73, "DG_NEV", 336, "DG_MHKOD", 0, 0);
    EXPECT_EQ(f.DBGrid1->ColumnCount(), 3);
    EXPECT_TRUE(f.DBGrid1->isColumnHidden(2));
    f.reject();
}

// In the screen's font, larger than the old platform's, the widths grow with the font; every
// heading and the widest code of each masked column fit whole, as the grid itself measures them;
// the payment places' name column is headed by its caption.
TEST_F(KivalasztTest, ColumnsFitTheScreensFont) {
    Employees({{"88888888888", "Próba Péter", "888888"}});
    Sql("INSERT INTO KifHely (KH_KOD, KH_NEV) VALUES ('888888', 'Központ')");
    Sql("INSERT INTO Cegek (CG_KOD, CG_NEV, CG_RNEV) VALUES ('888', 'Próba Kft.', 'Próba')");
    const picktest::NagyBetu nagy;
    for (const forms::KodMezo* m : {&forms::kKifizetohely, &forms::kDolgozo, &forms::kCeg, &forms::kJogcim}) {
        SCOPED_TRACE(m->kod);
        m->Tabla().Close(); // read again with the rows written above
        m->Tabla().Open();
        TKivalasztForm f;
        f.KivalasztBeallit(*m, "", 0);
        if (m != &forms::kJogcim) { // the shipped pay item codes end elsewhere
            const auto* model = f.DBGrid1->Model();
            ASSERT_EQ(model->index(model->rowCount() - 1, 0).data().toString().toStdString(),
                      std::string(static_cast<size_t>(m->Tabla().FieldByName(m->kod).Size()), '8'));
        }
        f.show();
        ui::DBGrid& g = *f.DBGrid1;
        g.scrollToBottom(); // the grid measures the rows it shows: the widest code is the last
        int osszeg = 0;
        for (int c = 0; c < g.ColumnCount(); ++c) {
            SCOPED_TRACE(c);
            const engine::Field& mezo = m->Tabla().FieldByName(g.ColumnField(c));
            EXPECT_NE(g.Model()->headerData(c, Qt::Horizontal).toString().toStdString(), mezo.FieldName());
            EXPECT_GT(g.columnWidth(c), m->oszlopok[static_cast<size_t>(c)].szelesseg);
            EXPECT_GE(g.columnWidth(c), g.horizontalHeader()->sectionSizeHint(c));
            if (!mezo.EditMask().empty()) {
                EXPECT_GE(g.columnWidth(c), static_cast<const QAbstractItemView&>(g).sizeHintForColumn(c));
            }
            osszeg += g.columnWidth(c) + 1;
        }
        EXPECT_EQ(f.GridWidth(), osszeg + 32);
        if (m == &forms::kKifizetohely) {
            EXPECT_EQ(g.Model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Név"));
        }
        f.grab().save(QStringLiteral(PELONAR_FORMS_SHOTS "/pick_dialog_") + QString::fromUtf8(m->kod) +
                      QStringLiteral(".png"));
        f.reject();
        m->Tabla().Close();
    }
}

TEST_F(KivalasztTest, CompanyPickForTheBackupWindowKeepsTheCurrentCompany) {
    for (auto [k, n, r] : {std::tuple{"001", "Első Kft.", "Első"},
                           {"002", "Második Bt.", "Második"},
                           {"003", "Harmadik Zrt.", "Harmadik"}})
        db_->Exec("INSERT INTO Cegek (CG_KOD, CG_NEV, CG_RNEV) VALUES (?, ?, ?)", {k, n, r});
    auto& cegek = dm_->TableCegek;
    cegek.Open();
    cegek.Locate("CG_KOD", {"002"});
    {
        ui::ScopedModalScript s([](QDialog& d) {
            auto& f = static_cast<TKivalasztForm&>(d);
            d.show();
            EXPECT_EQ(f.width(), f.GridWidth() + 6);
            EXPECT_EQ(f.DBGrid1->Model()->CurrentRow(), 0); // at its first row
            QTest::keyClicks(f.DBGrid1, "003");
            QTest::keyClick(f.DBGrid1, Qt::Key_Return);
            return d.result();
        });
        EXPECT_EQ(forms::KivalasztCegMentesHez(), std::optional<std::string>("003"));
    }
    EXPECT_EQ(cegek.FieldByName("CG_KOD").AsString(), "002");
    {
        ui::ScopedModalScript s([](QDialog& d) {
            d.show();
            QTest::keyClick(static_cast<TKivalasztForm&>(d).DBGrid1, Qt::Key_Escape);
            return d.result();
        });
        EXPECT_EQ(forms::KivalasztCegMentesHez(), std::nullopt);
    }
    EXPECT_EQ(cegek.FieldByName("CG_KOD").AsString(), "002");
}

TEST_F(KivalasztTest, Screenshot) {
    TKivalasztForm f;
    Employee5(f);
    f.show();
    ClickTitle(f, 1);
    QTest::keyClicks(f.DBGrid1, "ko");
    EXPECT_TRUE(f.grab().save(QStringLiteral(PELONAR_FORMS_SHOTS "/pick_dialog.png")));
    f.reject();
}

} // namespace

// Every declared code field opens the pick dialog over its own table with its declared columns, and a
// choice leaves that table on the chosen row, where the field's code is read.
TEST_F(KivalasztTest, EveryDeclaredCodeFieldOpensItsTableWithItsColumns) {
    for (int mod = 1; mod <= 8; ++mod) {
        const forms::KodMezo& m = *forms::KodMezoMod(mod);
        SCOPED_TRACE(m.kod);
        EXPECT_EQ(m.mod, mod);
        m.Tabla().Open();
        TKivalasztForm f;
        f.KivalasztBeallit(m, "", 0);
        int oszlopok = 0;
        for (const forms::KivalasztOszlop& o : m.oszlopok) {
            if (*o.mezo) {
                EXPECT_EQ(f.DBGrid1->ColumnField(oszlopok++), o.mezo);
            }
        }
        EXPECT_EQ(f.DBGrid1->ColumnCount(), oszlopok);
        EXPECT_EQ(&dm_->RxMemory2, f.DataSourceRxMemory2->DataSet());
        f.reject();
        m.Tabla().Close();
    }
}

TEST_F(KivalasztTest, TheQueryPickDialogServesAFieldDeclaredWithoutAMode) {
    Sql("INSERT INTO NyugP (NP_KOD, NP_NEV) VALUES ('01', 'Első pénztár'), ('02', 'Második pénztár')");
    dm_->TableNyugP.Open();
    ui::ScopedModalScript script([](QDialog& d) {
        auto& f = dynamic_cast<forms::TKivalasztSQLForm&>(d);
        f.show();
        QTest::keyClick(f.DBGrid1, Qt::Key_Down);
        QTest::keyClick(f.DBGrid1, Qt::Key_Return);
        return d.result();
    });
    ASSERT_TRUE(forms::Kivalaszt({.mezo = &forms::kNyugP}));
    EXPECT_EQ(dm_->TableNyugP.FieldByName("NP_KOD").AsString(), "02");
}
