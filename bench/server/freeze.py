"""While the database is frozen: asks /healthz, a cached board (a player on it) and a post over
and over, each on a keep-alive connection of its own, and prints each one's statuses and
latencies; then how long after the thaw the first post is stored again.
   freeze.py PORT ID_ON_BOARD ID_POSTING FREEZE_SECONDS STOP_COMMAND THAW_COMMAND"""
import http.client
import json
import subprocess
import sys
import threading
import time

port, on_board, posting = int(sys.argv[1]), sys.argv[2], sys.argv[3]
freeze_seconds, stop_command, thaw_command = float(sys.argv[4]), sys.argv[5], sys.argv[6]
post_body = json.dumps({"id": posting, "name": "Bencher", "country": "FI", "score": 10, "gold": 0, "silver": 0,
                        "bronze": 0}, separators=(",", ":"))
kinds = {
    "healthz": ("GET", "/healthz", None, None),
    "cached board": ("GET", "/v1/leaderboard", on_board, None),
    "post": ("POST", "/v1/results", posting, post_body),
}
results = {name: [] for name in kinds}
frozen = threading.Event()
stop = threading.Event()


def ask(name):
    method, path, bearer, body = kinds[name]
    connection = None
    while not stop.is_set():
        headers = {"Authorization": "Bearer " + bearer} if bearer else {}
        if body:
            headers["Content-Type"] = "application/json"
        started = time.perf_counter()
        try:
            if connection is None:
                connection = http.client.HTTPConnection("127.0.0.1", port, timeout=20)
            connection.request(method, path, body=body, headers=headers)
            response = connection.getresponse()
            response.read()
            status = response.status
            if response.getheader("Connection", "").lower() == "close":
                connection.close()
                connection = None
        except OSError:
            status = 0
            connection = None
        if frozen.is_set():
            results[name].append((status, (time.perf_counter() - started) * 1000))
        time.sleep(0.02)


threads = [threading.Thread(target=ask, args=(name,)) for name in kinds]
for thread in threads:
    thread.start()
time.sleep(1)
subprocess.run(stop_command, shell=True, check=True)
frozen.set()
time.sleep(freeze_seconds)
frozen.clear()
subprocess.run(thaw_command, shell=True, check=True)
thawed = time.perf_counter()
stop.set()
for thread in threads:
    thread.join()


def percentile(values, p):
    values = sorted(values)
    return values[min(len(values) - 1, int(p / 100 * len(values)))] if values else 0


print("during a %.0f s freeze of the database:" % freeze_seconds)
for name, samples in results.items():
    statuses = {}
    for status, _ in samples:
        statuses[status] = statuses.get(status, 0) + 1
    latencies = [ms for _, ms in samples]
    print("  %-13s %4d answers %-22s p50 %7.1f ms   p99 %7.1f ms   max %7.1f ms" % (
        name, len(samples), " ".join("%d:%d" % item for item in sorted(statuses.items())),
        percentile(latencies, 50), percentile(latencies, 99), max(latencies or [0])))

# After the thaw: the first post stored again.
while True:
    try:
        connection = http.client.HTTPConnection("127.0.0.1", port, timeout=20)
        connection.request("POST", "/v1/results", body=post_body,
                           headers={"Authorization": "Bearer " + posting, "Content-Type": "application/json"})
        if connection.getresponse().status == 200:
            break
    except OSError:
        pass
    time.sleep(0.05)
print("  first post stored %.2f s after the thaw" % (time.perf_counter() - thawed))
