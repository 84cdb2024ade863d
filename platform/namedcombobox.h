#pragma once

class QComboBox;
class QString;

namespace platform {

// Gives a combo box a name and description of its own for screen readers.
// Qt names a combo box on Linux by the item it shows, so that a menu whose
// first item is its title would be announced as that item; a box named here
// is announced by its name, its current item being its value.
void nameComboBox(QComboBox *box, const QString &name, const QString &description);

} // namespace platform
