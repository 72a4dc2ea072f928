#pragma once

// How an answer was judged; the history stores it as 0, 1, 2 in this order.
enum class ResultadoRespuesta { acierto, error, tarde };
