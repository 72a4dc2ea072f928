#pragma once

class QWidget;

namespace Ui {
class TFnal;
}

// What the main window's form needs beyond its design file, set once right
// after it is built: the order-of-magnitude buttons numbered by their names
// and walked as a radio group, the high-contrast box bound to its setting,
// the counters' bars quiet for screen readers, Tab leaving the comment,
// labels that show their texts as they stand, and the two links with their
// caption and the check that their web address is set.
void completar_formulario(Ui::TFnal &ui, QWidget *ventana);
