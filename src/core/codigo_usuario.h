#pragma once

#include <QString>

// The user code shown beside the pupil's address and sent with the reports:
// the same address always gives the same code, of the same length.
QString codigo_usuario(const QString &texto);
