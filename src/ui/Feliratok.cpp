#include "ui/Feliratok.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QVariant>

#include <algorithm>

namespace ui {

namespace {

// The room this filter added above a label's text, kept on the label so that a change of its font
// replaces it rather than adding to it.
constexpr const char* kHozzaadott = "pelonarFeliratTer";

class FeliratSzuro : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Polish || e->type() == QEvent::FontChange)
            if (auto* l = qobject_cast<QLabel*>(o))
                Igazit(*l);
        return false;
    }

  private:
    static void Igazit(QLabel& l) {
        const int regi = l.property(kHozzaadott).toInt();
        const int uj = EkezetTuleres(l.font());
        if (uj == regi)
            return;
        QMargins m = l.contentsMargins();
        m.setTop(std::max(0, m.top() - regi + uj));
        l.setContentsMargins(m);
        l.setProperty(kHozzaadott, uj);
    }
};

} // namespace

int EkezetTuleres(const QFont& font) {
    static QHash<QString, int> ismert;
    const QString kulcs = font.key();
    if (const auto it = ismert.constFind(kulcs); it != ismert.constEnd())
        return *it;
    const QFontMetrics fm(font);
    // The capitals with the tallest accents of the Hungarian alphabet.
    const int csucs = -fm.tightBoundingRect(QStringLiteral("ÁÉÍÓÖŐÚÜŰ")).top();
    // One pixel more than the reach, so that the accents' tops stand clear of the label's edge.
    const int tuleres = csucs > fm.ascent() ? csucs - fm.ascent() + 1 : 0;
    ismert.insert(kulcs, tuleres);
    return tuleres;
}

void FeliratokEgeszben() {
    auto* app = QCoreApplication::instance();
    constexpr const char* kTelepitve = "pelonarFeliratSzuro";
    if (!app || app->property(kTelepitve).toBool())
        return;
    app->installEventFilter(new FeliratSzuro(app));
    app->setProperty(kTelepitve, true);
}

} // namespace ui
