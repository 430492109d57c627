-- wrk: match results in the body the game writes, the registered players taking turns, each
-- under an idempotency key of its own as the desktop host sends them.
dofile("bench/server/tokens.lua")

local threads = 0
setup = function(thread)
  threads = threads + 1
  thread:set("thread_number", threads)
end

-- Keys of one run are new to every other run's: a key seen before would be answered as a repeat.
local run = os.time()
local sent = 0
request = function()
  local id = next_token()
  sent = sent + 1
  local body = '{"id":"' .. id .. '","name":"Bencher","country":"FI","score":10,"gold":0,"silver":0,"bronze":0}'
  return wrk.format("POST", "/v1/results",
    { ["Authorization"] = "Bearer " .. id, ["Content-Type"] = "application/json",
      ["Idempotency-Key"] = "bench-" .. run .. "-" .. thread_number .. "-" .. sent }, body)
end
