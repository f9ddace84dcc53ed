/*
 * Rewrites the focus policies of each radio group so that Tab finds the checked button alone, or
 * no button in the group it is leaving. The result holds for the focus and checks of the moment,
 * so it is worked out again at each call.
 */
#include "RadioTabStops.h"

#include <QRadioButton>
#include <algorithm>

namespace {

QList<QRadioButton*> Group(const QWidget* parent)
{
    QList<QRadioButton*> group = parent->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    group.removeIf([](const QRadioButton* button) { return !button->autoExclusive(); });
    return group;
}

} // namespace

void PutTabStopsOnCheckedButtons(QWidget* window)
{
    const QWidget* const focus = window->focusWidget();
    // The group the keyboard is in is left, not stepped into again.
    const QWidget* const left = qobject_cast<const QRadioButton*>(focus) ? focus->parentWidget() : nullptr;
    QList<const QWidget*> done;
    for (const QRadioButton* const member : window->findChildren<QRadioButton*>()) {
        const QWidget* const parent = member->parentWidget();
        // One member stands for its whole group: with three buttons under one parent, the first
        // handles all three and the other two are skipped.
        if (!member->autoExclusive() || done.contains(parent))
            continue;
        done.append(parent);
        const QList<QRadioButton*> group = Group(parent);
        const auto checked =
            std::find_if(group.begin(), group.end(), [](const QRadioButton* b) { return b->isChecked(); });
        // Without a checked button that the keyboard can reach, Qt's own stop stands.
        if (checked == group.end() || !(*checked)->isEnabled() || !(*checked)->isVisibleTo(parent))
            continue;
        for (QRadioButton* const button : group) {
            // In the group being left even the checked button loses its stop, or Tab could land
            // there again.
            const bool stop = button->isChecked() && parent != left;
            // Changes the Tab bit alone, so clicking still gives focus: Qt::StrongFocus, 11,
            // becomes 10.
            const int policy =
                stop ? button->focusPolicy() | Qt::TabFocus : button->focusPolicy() & ~Qt::TabFocus;
            button->setFocusPolicy(Qt::FocusPolicy(policy));
        }
    }
}
