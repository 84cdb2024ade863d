/*
 * A combo box marked by nameComboBox is shown to screen readers through NamedComboBoxAccessible in
 * place of Qt's own interface. nameComboBox sets a dynamic property on the box, installs a factory
 * once, and deletes any interface already made for the box, so the next query reaches the factory.
 * The factory builds the custom interface only for boxes that carry the property. That interface
 * keeps the given name, reports the shown item or typed text as the value, and opens or closes the
 * popup for press and show-menu.
 */
#include "platform/namedcombobox.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace platform {

namespace {

// Dynamic property that marks a box as named; the factory checks it.
const char NamedProperty[] = "tessarineNamedComboBox";

// The combo box as Qt's own interface shows it (its list, its text field,
// opening and closing the list), with the name it was given.
class NamedComboBoxAccessible : public QAccessibleWidget
{
public:
    explicit NamedComboBoxAccessible(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox)
    {}

    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        // An editable box's value is what is typed in its field, which may match no item.
        if (t == QAccessible::Value)
            return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
        return QAccessibleWidget::text(t);
    }

    // The popup view is always child 0; the text field is child 1, and exists only while the box
    // is editable.
    int childCount() const override { return box()->isEditable() ? 2 : 1; }

    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->isEditable())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (child->object() == box()->view())
            return 0;
        if (box()->isEditable() && child->object() == box()->lineEdit())
            return 1;
        return -1;
    }

    // Only the text field is found by position, the point being in global coordinates; any other
    // point gives nullptr.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        if (box()->isEditable() &&
            box()->lineEdit()->rect().contains(box()->lineEdit()->mapFromGlobal(QPoint(x, y))))
            return child(1);
        return nullptr;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        // Expanded and collapsed follow whether the popup is visible at the moment of asking.
        s.expanded = box()->view()->isVisible();
        s.collapsed = !s.expanded;
        s.editable = box()->isEditable();
        return s;
    }

    QStringList actionNames() const override
    {
        return {showMenuAction(), pressAction(), setFocusAction()};
    }

    void doAction(const QString &name) override
    {
        // Both actions toggle the popup, so a second press closes what the first opened.
        if (name == showMenuAction() || name == pressAction()) {
            if (box()->view()->isVisible())
                box()->hidePopup();
            else
                box()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

QAccessibleInterface *namedComboBoxFactory(const QString &, QObject *object)
{
    auto *box = qobject_cast<QComboBox *>(object);
    // Returning nullptr for any other object leaves it to the next factory or to Qt's own
    // interface.
    if (box && box->property(NamedProperty).toBool())
        return new NamedComboBoxAccessible(box);
    return nullptr;
}

} // namespace

void nameComboBox(QComboBox *box, const QString &name, const QString &description)
{
    // A function-local static runs the install only on the first call, however many boxes are
    // named.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(namedComboBoxFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    if (!box->property(NamedProperty).toBool()) {
        box->setProperty(NamedProperty, true);
        // An interface made while the box was being built, before it was
        // named, would keep announcing the shown item.
        QAccessibleInterface *made = QAccessible::queryAccessibleInterface(box);
        // Only an interface of another class is deleted; an existing NamedComboBoxAccessible is
        // kept.
        if (made && !dynamic_cast<NamedComboBoxAccessible *>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
    box->setAccessibleName(name);
    box->setAccessibleDescription(description);
}

} // namespace platform
