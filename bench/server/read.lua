-- wrk: leaderboard reads, each by one of the registered players (tokens.txt, one id a line).
local tokens = {}
for line in io.lines(os.getenv("BENCH_TOKENS")) do
  tokens[#tokens + 1] = line
end
local index = 0

request = function()
  index = index % #tokens + 1
  return wrk.format("GET", "/v1/leaderboard", { ["Authorization"] = "Bearer " .. tokens[index] })
end
