-- wrk: match results in the body the game writes, the registered players taking turns.
dofile("bench/server/tokens.lua")

request = function()
  local id = next_token()
  local body = '{"id":"' .. id .. '","name":"Bencher","country":"FI","score":10,"gold":0,"silver":0,"bronze":0}'
  return wrk.format("POST", "/v1/results",
    { ["Authorization"] = "Bearer " .. id, ["Content-Type"] = "application/json" }, body)
end
