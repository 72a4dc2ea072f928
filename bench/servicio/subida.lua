-- wrk: uploads like the window's, from 500 pupils, each request different.
local n = 0
request = function()
    n = n + 1
    return wrk.format("GET", "/prac/insertar_prueba.php?USUARIO=alumno" .. (n % 500) ..
        "%40colegio.edu&AREA=Texto%20a%20cifras&LT=0&TP=0&PUNTUACION=" .. (n % 1000) ..
        "&TR=0.50&CORRECTAS=4&ERRADAS=1&COLEGIO=Colegio%20Pe%26ntilde%3Ba%20Blanca&CURSO=5B&COMENTARIO=Bien")
end
