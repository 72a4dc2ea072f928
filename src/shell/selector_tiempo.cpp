/*
 * Ties the answer-time box to the session's pace and the saved settings. An entry's position in
 * `elementos` is also its index in the list, so filling, translating and choosing all rely on that
 * one order. A choice goes to the session first and is then saved.
 */
#include "shell/selector_tiempo.h"

#include "core/dialogos.h"
#include "quiz/sesion.h"
#include "shell/textos_ventana.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLabel>

#include <array>

namespace {

struct Elemento {
    TiempoParaResponder tiempo;
    const char *texto;
};

// In the order of the list.
constexpr std::array<Elemento, 5> elementos = {{
    {TiempoParaResponder::normal, QT_TRANSLATE_NOOP("SelectorTiempo", "Normal")},
    {TiempoParaResponder::x1_5, QT_TRANSLATE_NOOP("SelectorTiempo", "× 1,5")},
    {TiempoParaResponder::x2, QT_TRANSLATE_NOOP("SelectorTiempo", "× 2")},
    {TiempoParaResponder::x3, QT_TRANSLATE_NOOP("SelectorTiempo", "× 3")},
    {TiempoParaResponder::sin_limite, QT_TRANSLATE_NOOP("SelectorTiempo", "Sin límite")},
}};

} // namespace

SelectorTiempo::SelectorTiempo(Sesion &sesion, QComboBox *lista, QLabel *rotulo, QObject *padre)
    : QObject(padre)
    , m_sesion(sesion)
    , m_lista(lista)
    , m_rotulo(rotulo)
{
    const TiempoParaResponder guardado = Ajustes::cargar().tiempo_para_responder;
    for (const Elemento &e : elementos) {
        m_lista->addItem(tr(e.texto));
        // The entry just added is the last: x2 is the third, so it is selected as index 2.
        if (e.tiempo == guardado)
            m_lista->setCurrentIndex(m_lista->count() - 1);
    }
    m_sesion.fijar_ritmo(guardado);
    traducir();
    // Connected only after the list is filled, so that setting the saved choice does not write the
    // settings again.
    connect(m_lista, &QComboBox::currentIndexChanged, this, &SelectorTiempo::elegido);
    m_lista->installEventFilter(this);
}

bool SelectorTiempo::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_lista && evento->type() == QEvent::LanguageChange)
        proteger(m_lista->window(), [&] { traducir(); });
    return QObject::eventFilter(objeto, evento);
}

void SelectorTiempo::traducir()
{
    // The open list takes the focus: it is named as its box, whose caption
    // the form has just written.
    m_lista->view()->setAccessibleName(m_rotulo->text());
    // Texts are replaced in place, so the current index stays and elegido does not run, as it
    // would if the list were emptied and refilled.
    for (int i = 0; i < int(elementos.size()); ++i)
        m_lista->setItemText(i, tr(elementos[std::size_t(i)].texto));
    ajustar_rotulo(m_rotulo);
}

void SelectorTiempo::elegido(int indice)
{
    // The box reports -1 when nothing is selected.
    if (indice < 0 || indice >= int(elementos.size()))
        return;
    const TiempoParaResponder tiempo = elementos[std::size_t(indice)].tiempo;
    m_sesion.fijar_ritmo(tiempo);
    proteger(m_lista->window(), [&] {
        // Loaded afresh, so that settings changed elsewhere since start-up are not overwritten
        // with old values.
        Ajustes ajustes = Ajustes::cargar();
        ajustes.tiempo_para_responder = tiempo;
        ajustes.guardar();
    });
}
