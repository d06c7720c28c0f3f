#!/bin/sh
# Starts (start) or stops (stop) a private CUPS daemon with one cups-pdf queue "PDF" as its
# default printer, for the test that prints through a real queue. Everything lives in DIR;
# the daemon listens on DIR/cups.sock only, so the system's own CUPS is never touched, and
# stop ends only the daemon that start recorded. Without root or cupsd, start does nothing
# and the test skips itself.
set -u
action=${1:?start or stop}
dir=${2:?state directory}

case "$action" in
start)
    if [ "$(id -u)" != 0 ] || ! command -v cupsd >/dev/null 2>&1 || [ ! -x /usr/lib/cups/backend/cups-pdf ]; then
        echo "no root, cupsd or cups-pdf: the CUPS test will skip"
        exit 0
    fi
    if [ -f "$dir/cupsd.pid" ] && kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null; then
        kill "$(cat "$dir/cupsd.pid")"
        sleep 1
    fi
    rm -rf "$dir"
    mkdir -p "$dir/etc/ppd" "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log"
    chmod 0755 "$dir" "$dir/spool"
    chmod 1777 "$dir/spool/tmp"
    cat >"$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ServerBin /usr/lib/cups
DataDir /usr/share/cups
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
SystemGroup root
User lp
Group lp
Sandboxing Relaxed
CONF
    cat >"$dir/etc/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel info
Browsing No
DefaultAuthType None
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
    cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
    echo $! >"$dir/cupsd.pid"
    i=0
    while [ ! -S "$dir/cups.sock" ]; do
        i=$((i + 1))
        if [ $i -gt 100 ] || ! kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null; then
            echo "cupsd did not start"; cat "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null
            exit 1
        fi
        sleep 0.1
    done
    lpadmin -h "$dir/cups.sock" -p PDF -v cups-pdf:/ -E -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd || exit 1
    lpadmin -h "$dir/cups.sock" -d PDF || exit 1
    touch "$dir/ready"
    echo "cupsd $(cat "$dir/cupsd.pid") serves $dir/cups.sock with default printer PDF"
    ;;
stop)
    if [ -f "$dir/cupsd.pid" ]; then
        pid=$(cat "$dir/cupsd.pid")
        kill "$pid" 2>/dev/null
        i=0
        while kill -0 "$pid" 2>/dev/null && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
        rm -f "$dir/cupsd.pid" "$dir/ready"
    fi
    ;;
*)
    echo "usage: $0 start|stop DIR" >&2
    exit 2
    ;;
esac
