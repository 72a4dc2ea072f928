#include "shell/selector_tiempo.h"

#include "core/dialogos.h"
#include "quiz/sesion.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>

#include <array>

namespace {

struct Elemento {
    TiempoParaResponder tiempo;
    const char *es;
    const char *en;
};

// In the order of the list.
constexpr std::array<Elemento, 5> elementos = {{
    {TiempoParaResponder::normal, "Normal", "Normal"},
    {TiempoParaResponder::x1_5, "× 1,5", "× 1.5"},
    {TiempoParaResponder::x2, "× 2", "× 2"},
    {TiempoParaResponder::x3, "× 3", "× 3"},
    {TiempoParaResponder::sin_limite, "Sin límite", "No limit"},
}};

QString texto(const Elemento &e, numwords::Idioma idioma)
{
    return QString::fromUtf8(idioma == numwords::Idioma::EN ? e.en : e.es);
}

} // namespace

SelectorTiempo::SelectorTiempo(Sesion &sesion, QComboBox *lista, QLabel *rotulo, QObject *padre)
    : QObject(padre)
    , m_sesion(sesion)
    , m_lista(lista)
    , m_rotulo(rotulo)
{
    const numwords::Idioma idioma = numwords::idioma;
    const TiempoParaResponder guardado = Ajustes::cargar().tiempo_para_responder;
    for (const Elemento &e : elementos) {
        m_lista->addItem(texto(e, idioma));
        if (e.tiempo == guardado)
            m_lista->setCurrentIndex(m_lista->count() - 1);
    }
    m_sesion.fijar_ritmo(guardado);
    escribir_textos(idioma);
    connect(m_lista, &QComboBox::currentIndexChanged, this, &SelectorTiempo::elegido);
}

void SelectorTiempo::escribir_textos(numwords::Idioma idioma)
{
    const QString rotulo = QString::fromUtf8(idioma == numwords::Idioma::EN ? "Answer time"
                                                                           : "Tiempo para responder");
    m_rotulo->setText(rotulo);
    // The open list takes the focus: it is named as its box.
    m_lista->view()->setAccessibleName(rotulo);
    for (int i = 0; i < int(elementos.size()); ++i)
        m_lista->setItemText(i, texto(elementos[std::size_t(i)], idioma));
}

void SelectorTiempo::elegido(int indice)
{
    if (indice < 0 || indice >= int(elementos.size()))
        return;
    const TiempoParaResponder tiempo = elementos[std::size_t(indice)].tiempo;
    m_sesion.fijar_ritmo(tiempo);
    proteger(m_lista->window(), [&] {
        Ajustes ajustes = Ajustes::cargar();
        ajustes.tiempo_para_responder = tiempo;
        ajustes.guardar();
    });
}
