#!/usr/bin/env python3
"""Canned HTTP(S) responses on 127.0.0.1 for the tests: prints its port, then serves until killed.

Routes come from a JSON file: {"/path": {"status": 200, "body": "...", "type": "text/plain",
"delay": 0.0, "repeat": 1, "no_length": false, "trickle": 0.0, "location": ""}}: "trickle" sends
the body one byte every that many seconds, "location" adds that header (a redirect). POST bodies are appended, one per line, to the
file given with --posts.
"""
import argparse
import json
import ssl
import sys
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer


def make_handler(routes, posts_file):
    class Handler(BaseHTTPRequestHandler):
        def log_message(self, *args):
            pass

        def do_GET(self):
            route = routes.get(self.path)
            if route is None:
                route = {"status": 404, "body": "<html><body>Not Found</body></html>", "type": "text/html"}
            time.sleep(route.get("delay", 0))
            body = (route.get("body", "") * route.get("repeat", 1)).encode()
            if route.get("no_length"):
                self.protocol_version = "HTTP/1.0"
                self.close_connection = True
            self.send_response(route.get("status", 200))
            self.send_header("Content-Type", route.get("type", "application/json"))
            if not route.get("no_length"):
                self.send_header("Content-Length", str(len(body)))
            if route.get("location"):
                self.send_header("Location", route["location"])
            self.end_headers()
            try:
                if route.get("trickle"):
                    for i in range(len(body)):
                        self.wfile.write(body[i:i + 1])
                        self.wfile.flush()
                        time.sleep(route["trickle"])
                else:
                    self.wfile.write(body)
            except (BrokenPipeError, ConnectionResetError):
                pass

        def do_POST(self):
            length = int(self.headers.get("Content-Length", "0"))
            body = self.rfile.read(length).decode()
            if posts_file:
                with open(posts_file, "a") as out:
                    out.write(body.replace("\n", " ") + "\n")
            self.send_response(204)
            self.end_headers()

    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--routes", required=True)
    parser.add_argument("--posts")
    parser.add_argument("--cert")
    parser.add_argument("--key")
    args = parser.parse_args()
    with open(args.routes) as f:
        routes = json.load(f)
    server = ThreadingHTTPServer(("127.0.0.1", 0), make_handler(routes, args.posts))
    server.daemon_threads = True
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
