-- wrk: the requests of the script named in $GUION (or the URL's), each
-- connection pausing $PAUSA_MS between them, for the latency at a steady
-- rate rather than at saturation.
local guion = os.getenv("GUION")
if guion and guion ~= "" then
    dofile(guion)
end
local pausa = tonumber(os.getenv("PAUSA_MS") or "20")
delay = function()
    return pausa
end
