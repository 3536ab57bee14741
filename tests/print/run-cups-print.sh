#!/usr/bin/env bash
# Prints through a real print system: starts a private CUPS scheduler (its own
# configuration, spool and logs in a temporary folder, listening on 127.0.0.1
# only) with a cups-pdf printer, runs the print test binary against it and
# cleans up. Exit 77 (skipped) only when the scheduler cannot be started.
#   run-cups-print.sh PRINT_TEST_BINARY
set -uo pipefail

binary=$1
skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; [ -n "${work:-}" ] && tail -n 30 "$work/log/error_log" 2>/dev/null; exit 1; }

cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
[ -x "$cupsd" ] || skip "cupsd is not installed (scripts/ensure-deps.sh installs cups)"
[ "$(id -u)" -eq 0 ] || skip "cupsd with the cups-pdf backend needs root here"
backend=/usr/lib/cups/backend/cups-pdf
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -x "$backend" ] && [ -f "$ppd" ] || fail "cups-pdf is missing (package printer-driver-cups-pdf)"

work=$(mktemp -d /tmp/qem-cups.XXXXXX)
chmod 755 "$work"
queue="qem$$"
pdfconf="/etc/cups/cups-pdf-$queue.conf"
pid=""
cleanup() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null
  fi
  rm -f "$pdfconf"
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work"/{etc/ppd,spool/tmp,tmp,cache,run,log,out}
chmod 1777 "$work/out" "$work/tmp"

start_cupsd() {
  local port=$1
  cat > "$work/etc/cupsd.conf" <<CONF
Listen 127.0.0.1:$port
LogLevel warn
MaxLogSize 0
Browsing Off
BrowseLocalProtocols none
DefaultAuthType None
WebInterface No
<Location />
  Order allow,deny
  Allow 127.0.0.1
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  cat > "$work/etc/cups-files.conf" <<CONF
ServerRoot $work/etc
RequestRoot $work/spool
TempDir $work/tmp
CacheDir $work/cache
StateDir $work/run
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
User lp
Group lp
SystemGroup root
FileDevice No
Sandboxing Relaxed
CONF
  "$cupsd" -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" >"$work/log/stdout" 2>&1 &
  pid=$!
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || { pid=""; return 1; }
    timeout 5 lpstat -h "127.0.0.1:$port" -r 2>/dev/null | grep -q "is running" && return 0
    sleep 0.1
  done
  kill "$pid" 2>/dev/null
  pid=""
  return 1
}

# A port of its own; another user of the same port just means the next one.
port=""
base=$((20000 + $$ % 20000))
for candidate in $base $((base + 1)) $((base + 2)) $((base + 3)) $((base + 4)); do
  if start_cupsd "$candidate"; then port=$candidate; break; fi
done
[ -n "$port" ] || { cat "$work/log/stdout" "$work/log/error_log" 2>/dev/null | tail -n 20; skip "cupsd could not be started"; }
server="127.0.0.1:$port"

# cups-pdf reads the configuration named after its device URI from /etc/cups.
cat > "$pdfconf" <<CONF
Out $work/out
AnonDirName $work/out
Log $work/log
Grp lp
Label 1
CONF
# pdftocairo turns the PDF into PostScript with the fonts kept as fonts; the
# default renderer makes Type 3 glyph procedures of them, which neither
# pdftotext nor pdffonts can read back.
timeout 30 lpadmin -h "$server" -p "$queue" -E -v "cups-pdf:/$queue" -P "$ppd" \
  -o pdftops-renderer-default=pdftocairo 2>"$work/log/lpadmin" ||
  fail "lpadmin could not add the printer: $(cat "$work/log/lpadmin")"
timeout 10 lpadmin -h "$server" -d "$queue" >/dev/null 2>&1

CUPS_SERVER="$server" QEM_TEST_PRINTER="$queue" QEM_TEST_PRINTED="$work/out" QT_QPA_PLATFORM=offscreen \
  timeout 240 "$binary"
status=$?
[ $status -eq 124 ] && fail "the print test did not finish within 240 s"
[ $status -ne 0 ] && fail "the print test failed ($status)"
exit 0
