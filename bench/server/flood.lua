-- wrk: leaderboard reads with made-up player ids, a new one each time (a flood of fake players).
math.randomseed(os.time())

request = function()
  local id = string.format("%08x%08x%08x%08x", math.random(0, 0x7fffffff), math.random(0, 0x7fffffff),
    math.random(0, 0x7fffffff), math.random(0, 0x7fffffff))
  return wrk.format("GET", "/v1/leaderboard", { ["Authorization"] = "Bearer " .. id })
end
