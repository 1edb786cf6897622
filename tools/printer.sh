#!/usr/bin/env bash
# A PDF printer for the print tests: a private CUPS server with one cups-pdf queue, the
# default printer of everything started with CUPS_SERVER set to its socket. Nothing of the
# machine's own printing is touched, apart from the cups-pdf settings file of this queue.
#
#   printer.sh start DIR   start the server in DIR (socket DIR/cups.sock, PDFs in DIR/pdf)
#   printer.sh stop DIR    stop it and remove the queue's settings file
#   printer.sh drain DIR   wait (up to SECONDS, default 600) until every job is a PDF
set -euo pipefail

action=${1:?start, stop or drain}
dir=${2:?folder of the server}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
socket=$dir/cups.sock
queue=TopflandPDF
# cups-pdf reads /etc/cups/cups-pdf-NAME.conf for a queue with the device cups-pdf:/NAME;
# the name is made from the folder, so that two build trees keep their PDFs apart.
instance=topfland-$(printf '%s' "$dir" | md5sum | cut -c1-10)
pdf_conf=/etc/cups/cups-pdf-$instance.conf

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

stop_server() {
  if [ -f "$dir/cupsd.pid" ]; then
    local pid
    pid=$(cat "$dir/cupsd.pid")
    as_root kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
      as_root kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    rm -f "$dir/cupsd.pid"
  fi
  rm -f "$socket"
}

case $action in
  start)
    for tool in cupsd lpadmin lpstat; do
      command -v "$tool" >/dev/null || { echo "printer: $tool is missing (tools/bootstrap.sh installs cups)" >&2; exit 1; }
    done
    [ -x /usr/lib/cups/backend/cups-pdf ] || { echo "printer: printer-driver-cups-pdf is missing" >&2; exit 1; }
    stop_server
    rm -rf "$dir/etc" "$dir/spool" "$dir/cache" "$dir/state" "$dir/log" "$dir/tmp"
    mkdir -p "$dir/etc/ppd" "$dir/spool" "$dir/cache" "$dir/state" "$dir/log" "$dir/tmp" "$dir/pdf"
    chmod 0755 "$dir/etc" "$dir/pdf"
    chmod 1777 "$dir/tmp"
    cat >"$dir/etc/cupsd.conf" <<CONF
Listen $socket
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
    cat >"$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
SystemGroup root
Sandboxing Relaxed
CONF
    as_root tee "$pdf_conf" >/dev/null <<CONF
Out $dir/pdf
AnonDirName $dir/pdf
Label 1
UserUMask 0022
Grp root
DecodeHexStrings 1
CONF
    # In the foreground of its own background job, so that $! is the server itself.
    if [ "$(id -u)" -eq 0 ]; then
      cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" \
        </dev/null >"$dir/log/cupsd.out" 2>&1 &
    else
      sudo cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" \
        </dev/null >"$dir/log/cupsd.out" 2>&1 &
    fi
    echo $! >"$dir/cupsd.pid"
    export CUPS_SERVER=$socket
    for _ in $(seq 100); do
      lpstat -r 2>/dev/null | grep -q 'is running' && break
      sleep 0.1
    done
    lpstat -r | grep -q 'is running' || { echo "printer: cupsd did not start" >&2; cat "$dir/log/"* >&2 || true; exit 1; }
    lpadmin -p "$queue" -E -v "cups-pdf:/$instance" -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd \
      -o PageSize=A4
    lpadmin -d "$queue"
    lpstat -d
    ;;
  stop)
    stop_server
    as_root rm -f "$pdf_conf"
    ;;
  drain)
    # The spooler hands every job to the PDF converter; wait until all are through.
    export CUPS_SERVER=$dir/cups.sock
    for _ in $(seq "${3:-600}"); do
      [ -z "$(lpstat -o 2>/dev/null)" ] && break
      sleep 1
    done
    sleep 1
    ;;
  *)
    echo "printer: start, stop or drain" >&2
    exit 2
    ;;
esac
