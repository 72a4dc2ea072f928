#include "game/tfjuego.h"

#include "ui_tfjuego.h"

#include "core/dialogos.h"
#include "core/escala_diseno.h"
#include "core/fuentes_diseno.h"

#include <QEvent>
#include <QFont>

namespace {

// Each position step slides the strip this far left (350 at design size).
constexpr int paso_tira = static_cast<int>(350 * escala_diseno);

// A design font, or the stand-in the machine has, at its design height.
QFont letra(FuenteDiseno fuente, int alto_diseno, bool negrita)
{
    QFont f(familia_diseno(fuente));
    f.setPixelSize(qRound(alto_diseno * escala_diseno));
    f.setBold(negrita);
    return f;
}

QFont letra_titulo(int alto_diseno)
{
    return letra(FuenteDiseno::Magneto, alto_diseno, true);
}

QFont letra_cifras(int alto_diseno)
{
    return letra(FuenteDiseno::BerlinSansFBDemi, alto_diseno, true);
}

} // namespace

TFjuego::TFjuego(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_ui(std::make_unique<Ui::TFjuego>())
    , m_motor(new MotorJuego(this))
{
    m_ui->setupUi(this);
    // The labels show texts loaded from a pupil's file: as text, never markup.
    for (QLabel *etiqueta : findChildren<QLabel *>())
        etiqueta->setTextFormat(Qt::PlainText);
    setFont(letra(FuenteDiseno::Tahoma, 14, false));
    setFixedSize(size());
    m_ui->tb->setVisible(false);

    m_ui->Label9->setFont(letra_titulo(28));
    m_ui->Label3->setFont(letra_titulo(23));
    const QList<QLabel *> de_20 = {m_ui->Label7, m_ui->Label1, m_ui->lc, m_ui->Label6, m_ui->lg, m_ui->Label8,
                                   m_ui->lpa, m_ui->Label5, m_ui->le, m_ui->Label10, m_ui->lpe, m_ui->Label12,
                                   m_ui->Label4, m_ui->lstatus, m_ui->Label2, m_ui->lr};
    for (QLabel *etiqueta : de_20)
        etiqueta->setFont(letra_cifras(20));
    m_ui->vm->setFont(letra_cifras(22));
    m_ui->lt->setFont(letra_cifras(23));

    connect(m_motor, &MotorJuego::cambiado, this, &TFjuego::mostrar);
    connect(m_ui->btReset, &QPushButton::clicked, this, &TFjuego::btResetClick);
    connect(m_ui->tb, &QSlider::valueChanged, this, &TFjuego::tbChange);
    mostrar();
}

TFjuego::~TFjuego() = default;

// The form writes its captions again; the labels that show the game's texts
// are the window's, and the position's name follows the language.
void TFjuego::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        mostrar();
    }
    QWidget::changeEvent(evento);
}

void TFjuego::btResetClick()
{
    proteger(this, [&] { m_motor->reiniciar(); });
}

void TFjuego::tbChange()
{
    proteger(this, [&] {
        TextosJuego textos = m_motor->textos();
        textos.lg = QString::number(m_ui->tb->value());
        m_motor->fijar_textos(textos);
        m_motor->totalizar();
    });
}

void TFjuego::mostrar()
{
    m_ui->ist->move(-paso_tira * m_motor->posicion_tira(), m_ui->ist->y());
    const TextosJuego &t = m_motor->textos();
    m_ui->vm->setText(t.vm);
    m_ui->lc->setText(t.lc);
    m_ui->lg->setText(t.lg);
    m_ui->lpa->setText(t.lpa);
    m_ui->le->setText(t.le);
    m_ui->lpe->setText(t.lpe);
    m_ui->lt->setText(t.lt);
    m_ui->lr->setText(t.lr);
    m_ui->lstatus->setText(Economia::texto_visible(t.lstatus));
}
