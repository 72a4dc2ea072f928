#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Enter is Qt::Key_Return, or Qt::Key_Enter on the keypad.
bool es_enter(int tecla);

// The Enter that closes the teaching message box is pressed in the box and
// released in the answer edit; only a release whose press went to the edit
// judges. Watches the edit for an Enter pressed while `activa` holds (a
// session has started); leaving the edit forgets it.
class PulsacionEnter : public QObject
{
    Q_OBJECT

public:
    PulsacionEnter(QWidget *campo, std::function<bool()> activa);

    // Whether the Enter being released was pressed in the edit; the press is
    // used up.
    bool tomar();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    std::function<bool()> m_activa;
    bool m_pulsado = false;
};
