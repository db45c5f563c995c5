#!/bin/bash
scripts/install-packages.sh orca python3-pyatspi at-spi2-core dbus-daemon dbus-bin xvfb openbox xdotool > /dev/null 2>&1
Xvfb :7 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null &
sleep 1
export DISPLAY=:7 HOME=/tmp/h XDG_RUNTIME_DIR=/tmp/r; mkdir -p /tmp/h /tmp/r; chmod 700 /tmp/r
dbus-run-session -- bash -c '
/usr/libexec/at-spi-bus-launcher --launch-immediately > /dev/null 2>&1 &
sleep 1
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true
exec 4< <(exec sleep infinity)
script -qfc "orca --replace --disable speech --debug-file=/dev/stdout" /tmp/o.log <&4 > /dev/null 2>&1 &
sleep 8
ps -ef
wc -c /tmp/o.log; head -c 3000 /tmp/o.log
timeout 8 orca --replace --disable speech --debug-file=/tmp/o2.log; echo rc=$?
head -c 2000 /tmp/o2.log; grep -a "SPEECH OUT" /tmp/o2.log | head
'
