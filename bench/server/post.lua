-- wrk: match results posted by the registered players (tokens.txt, one id a line), in the
-- body the game writes.
local tokens = {}
for line in io.lines(os.getenv("BENCH_TOKENS")) do
  tokens[#tokens + 1] = line
end
local index = 0

request = function()
  index = index % #tokens + 1
  local id = tokens[index]
  local body = '{"id":"' .. id .. '","name":"Bencher","country":"FI","score":10,"gold":0,"silver":0,"bronze":0}'
  return wrk.format("POST", "/v1/results",
    { ["Authorization"] = "Bearer " .. id, ["Content-Type"] = "application/json" }, body)
end
