/*
 * Gives the current time from a replaceable function held in one static slot, and from the system
 * clock while that slot is empty.
 */
#include "core/reloj.h"

namespace {

std::function<QDateTime()> &reloj_actual()
{
    static std::function<QDateTime()> reloj;
    return reloj;
}

} // namespace

QDateTime ahora()
{
    if (const auto &reloj = reloj_actual())
        return reloj();
    return QDateTime::currentDateTime();
}

void fijar_reloj(std::function<QDateTime()> reloj)
{
    reloj_actual() = std::move(reloj);
}
