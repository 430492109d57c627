-- wrk: leaderboard reads, the registered players taking turns.
dofile("bench/server/tokens.lua")

request = function()
  return wrk.format("GET", "/v1/leaderboard", { ["Authorization"] = "Bearer " .. next_token() })
end
