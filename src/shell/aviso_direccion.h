#pragma once

class QLineEdit;
class QWidget;

// When the pupil leaves the address field (Tab, a click elsewhere, Return)
// with an address that cannot name the pupil's profile file, a message box
// over `ventana` says why, in the current language. Stop still refuses such
// an address on its own.
void avisar_direccion_invalida_al_salir(QLineEdit *campo, QWidget *ventana);
