#!/usr/bin/env python3
"""Serves a version file on the loopback interface, for trying the update check by hand or in
an end-to-end test:

    tools/serveur-version.py FICHIER [PORT]
    TESSORINE_URL_MAJ=http://127.0.0.1:PORT/Tessorine_V.txt ./build/.../tessorine

Every GET gets the file's bytes as they are at that moment, whatever the path. With no PORT (or
0) a free port is chosen. The first line printed is the address to give TESSORINE_URL_MAJ.
Standard library only; stops on Ctrl+C or SIGTERM.
"""
import http.server
import signal
import sys


def main():
    if len(sys.argv) not in (2, 3):
        sys.stderr.write(__doc__)
        return 2
    fichier = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 0

    class Gestionnaire(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            try:
                with open(fichier, "rb") as f:
                    corps = f.read()
            except OSError as e:
                self.send_error(404, str(e))
                return
            self.send_response(200)
            self.send_header("Content-Type", "text/plain; charset=utf-8")
            self.send_header("Content-Length", str(len(corps)))
            self.end_headers()
            self.wfile.write(corps)

        def log_message(self, format, *args):
            sys.stderr.write("serveur-version: " + (format % args) + "\n")

    serveur = http.server.HTTPServer(("127.0.0.1", port), Gestionnaire)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    print(f"http://127.0.0.1:{serveur.server_address[1]}/Tessorine_V.txt", flush=True)
    try:
        serveur.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        serveur.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
