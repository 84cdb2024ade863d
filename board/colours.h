#pragma once

#include <QColor>

// The board's own colours, shared by its controls. The indicators' band
// colours belong to the card table.
namespace colours {

// The reddish brown of the banner, the slot texts and the bars' progress.
inline const QColor Ink(148, 100, 86);
// The darker brown of the slot fields' and the bars' frames.
inline const QColor Frame(122, 90, 60);

} // namespace colours
