-- wrk: wrong sign-ins, each from a new address (named to the service by the
-- trusted proxy's X-Forwarded-For) and for a new name, so that no brake
-- spares a password hash. The argument is the service's origin.
local n = 0
local origen
local hilos = 0
setup = function(hilo)
    hilos = hilos + 1
    hilo:set("semilla", os.time() * 100 + hilos)
end
init = function(args)
    origen = args[1]
    math.randomseed(semilla)
end
request = function()
    n = n + 1
    local desde = string.format("10.%d.%d.%d", math.random(0, 255), math.random(0, 255), math.random(1, 254))
    return wrk.format("POST", "/docente/entrar", {
        ["Content-Type"] = "application/x-www-form-urlencoded",
        ["Origin"] = origen,
        ["X-Forwarded-For"] = desde,
    }, "nombre=docente" .. math.random(1, 1000000) .. "&contrasena=adivinada" .. n)
end
