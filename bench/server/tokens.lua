-- The ids of the players the benchmark registered (BENCH_TOKENS: one a line), taken in turn.
local tokens = {}
for line in io.lines(os.getenv("BENCH_TOKENS")) do
  tokens[#tokens + 1] = line
end
local index = 0

function next_token()
  index = index % #tokens + 1
  return tokens[index]
end
