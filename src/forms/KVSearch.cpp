#include "forms/KVSearch.h"

#include "common/Dialogs.h"
#include "forms/uKVSearch.h"
#include "ui/DBGrid.h"
#include "ui/Modal.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>

#include <memory>
#include <stdexcept>

namespace forms {

namespace {

struct KVError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool Supported(engine::FieldType t) {
    return t != engine::FieldType::Memo; // strings, integers, booleans, floats and dates
}

void TableTagBeallit(TfrmKVSearch& f, const std::vector<std::string>& names, const std::vector<int>& tags) {
    engine::Table& t = f.Table1;
    for (int i = 0; i < t.FieldCount(); ++i) t.Fields(i).Tag = -1;
    QFont bold = f.DBGrid1->font();
    bold.setBold(true);
    QFontMetrics fm(bold);
    for (size_t i = 0; i < names.size(); ++i) {
        engine::Field& fl = t.FieldByName(names[i]);
        fl.Tag = tags[i];
        if (fl.Tag > 0) {
            const int chars = fl.DisplayWidth > 0 ? fl.DisplayWidth : (fl.Size() > 0 ? fl.Size() : 10);
            if (fl.Tag == 1) fl.Tag = chars * 7 + 7;
            fl.Tag = std::max(fl.Tag, fm.horizontalAdvance(QString::fromStdString(fl.DisplayLabel())) + 4);
        }
    }
}

} // namespace

engine::Bookmark KVSearchRecord(const std::vector<std::string>& fieldNames, const std::vector<int>& tags,
                                const std::vector<std::string>& labels, engine::Database* database,
                                const std::string& tableName, engine::DataSet* fields,
                                const engine::Bookmark& start, const std::string& whereIn, char language) {
    engine::Bookmark result;
    std::unique_ptr<TfrmKVSearch> f;
    try {
        if (tags.size() != fieldNames.size()) throw KVError("Count of array not identical. (001)");
        f = std::make_unique<TfrmKVSearch>();
        f->NyelvBeallit(language);
        // Every caller names its table; with none there is nothing to show.
        if (tableName.find_first_not_of(' ') == std::string::npos) return nullptr;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        std::string where = whereIn;
        const bool noAbout = where.size() > 8 && where.compare(0, 9, "#NoAbout#") == 0;
        if (noAbout) where.erase(0, 9);
        f->MNU_Sugo_Nevjegy->setVisible(!noAbout);

        f->Table1.SetDatabase(database);
        f->Table1.SetTableName(tableName);
        f->Table1.Open();
        if (fields)
            for (int i = 0; i < f->Table1.FieldCount(); ++i)
                f->Table1.Fields(i).SetDisplayLabel(fields->FieldByName(f->Table1.Fields(i).FieldName()).DisplayLabel());
        f->Query1.SetDatabase(database);
        std::vector<std::string> names = fieldNames;
        std::vector<int> tg = tags;
        if (names.empty()) {
            for (int i = 0; i < f->Table1.FieldCount(); ++i) {
                engine::Field& fl = f->Table1.Fields(i);
                names.push_back(fl.FieldName());
                const int chars = fl.DisplayWidth > 0 ? fl.DisplayWidth : (fl.Size() > 0 ? fl.Size() : 10);
                tg.push_back(chars * 7 + 7);
            }
        } else {
            for (size_t i = 0; i < labels.size() && i < names.size(); ++i)
                f->Table1.FieldByName(names[i]).SetDisplayLabel(labels[i]);
        }
        TableTagBeallit(*f, names, tg);
        for (int i = 0; i < f->Table1.FieldCount(); ++i)
            if (f->Table1.Fields(i).Tag != -1 && !Supported(f->Table1.Fields(i).DataType()))
                throw KVError("Type of field not supported. (002)");
        f->KezdetiSQLosszeallit(tableName, where);
        f->SzelessegBeallit();
        f->Nyit();
        if (start && fields && fields->BookmarkValid(start)) {
            const engine::Bookmark keep = fields->GetBookmark();
            fields->GotoBookmark(start);
            std::string names2;
            std::vector<engine::Value> values;
            for (int i = 0; i < f->Query1.FieldCount(); ++i) {
                names2 += (names2.empty() ? "" : ";") + f->Query1.Fields(i).FieldName();
                values.push_back(fields->FieldByName(f->Query1.Fields(i).FieldName()).AsValue());
            }
            f->Query1.Locate(names2, values);
            if (keep) fields->GotoBookmark(keep);
        }
        QApplication::restoreOverrideCursor();
        f->DBGrid1->setFocus();
        ui::ShowModal(*f);
        if (f->Chosen() && fields && !f->Query1.IsEmpty()) {
            // The chosen record in the caller's dataset: the same values in every shown field.
            const engine::Bookmark keep = fields->GetBookmark();
            std::string names2;
            std::vector<engine::Value> values;
            for (int i = 0; i < f->Query1.FieldCount(); ++i) {
                names2 += (names2.empty() ? "" : ";") + f->Query1.Fields(i).FieldName();
                values.push_back(f->Query1.Fields(i).AsValue());
            }
            if (fields->Locate(names2, values)) result = fields->GetBookmark();
            if (keep) fields->GotoBookmark(keep);
        }
    } catch (const std::exception& e) {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        common::Dlg().Message({"", std::string("KVSearch Error") + "\r" + e.what(), common::MsgIcon::Error});
        result.reset();
    }
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    if (f) {
        f->Table1.Close();
        f->Query1.Close();
    }
    return result;
}

} // namespace forms
