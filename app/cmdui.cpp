/*
 * Applies a command's state to its QAction and remembers the check state in a dynamic property,
 * since QAction itself knows only checked and unchecked. On entering state 2 SetCheck puts the
 * action's icon aside in a second property and shows a greyed wrapper around it; on leaving, it
 * puts the stored icon back. CheckState reads the first property.
 */
#include "cmdui.h"

#include <QAction>
#include <QIconEngine>
#include <QPainter>

namespace {

// Draws an icon as its disabled (greyed) image in every mode: the look of an indeterminate
// button, which stays clickable.
class IndeterminateIconEngine : public QIconEngine {
public:
    explicit IndeterminateIconEngine(QIcon base) : m_base(std::move(base)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State state) override {
        m_base.paint(painter, rect, Qt::AlignCenter, QIcon::Disabled, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State state) override {
        return m_base.pixmap(size, QIcon::Disabled, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State state, qreal scale) override {
        return m_base.pixmap(size, scale, QIcon::Disabled, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State state) override {
        return m_base.actualSize(size, QIcon::Disabled, state);
    }
    QIconEngine* clone() const override { return new IndeterminateIconEngine(m_base); }
    QString key() const override { return QStringLiteral("gyrelith-indeterminate"); }

private:
    QIcon m_base;
};

constexpr const char* kCheckStateProperty = "gyrelithCheckState";
constexpr const char* kNormalIconProperty = "gyrelithNormalIcon";

} // namespace

void CCmdUI::SetCheck(int check) {
    if (!m_pAction)
        return;
    // An unset property gives an invalid QVariant, whose toInt is 0, so a fresh action counts as
    // released.
    const int previous = m_pAction->property(kCheckStateProperty).toInt();
    m_pAction->setCheckable(true);
    m_pAction->setChecked(check == 1);
    m_pAction->setProperty(kCheckStateProperty, check);
    // Without this return a second SetCheck(2) would store the greyed icon as the normal one, and
    // the real icon would be lost.
    if (check == previous)
        return;
    if (check == 2) {
        const QIcon normal = m_pAction->icon();
        m_pAction->setProperty(kNormalIconProperty, QVariant::fromValue(normal));
        if (!normal.isNull())
            m_pAction->setIcon(QIcon(new IndeterminateIconEngine(normal)));
    } else if (previous == 2) {
        m_pAction->setIcon(m_pAction->property(kNormalIconProperty).value<QIcon>());
    }
}

void CCmdUI::Enable(bool on) {
    if (m_pAction)
        m_pAction->setEnabled(on);
}

int CheckState(const QAction* action) {
    return action->property(kCheckStateProperty).toInt();
}
