-- wrk script: top-scores requests for random seeded players (device ids seed0000000001 ...), sent
-- with score 0, the usual daily request of a player whose total the service already has.
local players = tonumber(os.getenv("PW_PLAYERS") or "1000")
local seeded = false
request = function()
  if not seeded then
    math.randomseed(os.time() + tonumber(tostring({}):sub(8), 16))
    seeded = true
  end
  return wrk.format("GET", string.format("/scores/top?device_id=seed%010d&score=0", math.random(1, players)))
end
