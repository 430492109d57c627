"""Holds idle connections to the service, as a crowd that connects and sends nothing would:
   idle.py PORT COUNT SECONDS [FIRST_SOURCE]
Connections come from the loopback addresses 127.0.FIRST_SOURCE.1 - .200 in turn (the service caps
connections per address); one the service closes (its header time-out) is opened again. Prints
how many were held at the end and how many the service closed meanwhile."""
import selectors
import socket
import sys
import time

port, count, seconds = int(sys.argv[1]), int(sys.argv[2]), float(sys.argv[3])
subnet = int(sys.argv[4]) if len(sys.argv) > 4 else 1
selector = selectors.DefaultSelector()
opened = 0
closed_by_service = 0
failed = 0


def open_one(index):
    global opened, failed
    s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    s.setblocking(False)
    try:
        s.bind(("127.0.%d.%d" % (subnet, 1 + index % 200), 0))
        s.connect_ex(("127.0.0.1", port))
        selector.register(s, selectors.EVENT_READ, index)
        opened += 1
    except OSError:
        failed += 1
        s.close()


for i in range(count):
    open_one(i)
end = time.time() + seconds
while time.time() < end:
    for key, _ in selector.select(timeout=0.2):
        s = key.fileobj
        try:
            data = s.recv(4096)
        except OSError:
            data = b""
        if not data:
            closed_by_service += 1
            selector.unregister(s)
            s.close()
            open_one(key.data)
held = len(selector.get_map())
print("idle connections: %d held of %d, %d closed by the service, %d not opened" % (held, count, closed_by_service, failed))
