// SPDX-License-Identifier: GPL-3.0-or-later
// An X session manager (XSMP) for one client, driven from standard input, so
// that a test can log out, cancel the logout and end the session as a
// desktop does. It prints its address (for SESSION_MANAGER) first, then
// answers each command with one line once the client has answered:
//   logout  asks the client to save before a shutdown: "saved" or "not saved"
//   cancel  tells it the shutdown was cancelled: "cancelled"
//   die     tells it to end: "told to die"
// Commands wait until the client has registered; the end of the input ends
// it.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Runs a single-threaded poll loop that joins two streams: messages from the client, which
// IceProcessMessages turns into calls of the callbacks set in NewClient, and lines from standard
// input, which go to Perform. The three globals link the two sides. g_connection is the socket to
// watch, g_client is the target of commands, and g_registered opens standard input. The answer to
// a logout crosses over: Perform sends the request, and SaveYourselfDone prints the line on a
// later pass of the loop.
IceConn g_connection = nullptr;
SmsConn g_client = nullptr;
bool g_registered = false;

void Reply(const char* line)
{
    std::printf("%s\n", line);
    // Standard output to a pipe is buffered in blocks; without the flush the test would wait for a
    // line that is still in this process.
    std::fflush(stdout);
}

// The default ends this program when the client goes.
void KeepGoing(IceConn) {}

Bool AnyLocalHost(char*)
{
    return True;
}

Status RegisterClient(SmsConn client, SmPointer, char*)
{
    char* id = SmsGenerateClientID(client);
    SmsRegisterClientReply(client, id);
    std::free(id);
    // Never set back: a command that comes after CloseConnection is still read, and answered with
    // "refused".
    g_registered = true;
    return 1;
}

void InteractRequest(SmsConn client, SmPointer, int)
{
    // Granted at once, since with one client there is no other dialog to wait for.
    SmsInteract(client);
}

void InteractDone(SmsConn, SmPointer, Bool) {}

void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

void SaveYourselfPhase2Request(SmsConn client, SmPointer)
{
    // Phase 2 normally waits until the other clients have finished phase 1; here there are none.
    SmsSaveYourselfPhase2(client);
}

void SaveYourselfDone(SmsConn, SmPointer, Bool success)
{
    Reply(success ? "saved" : "not saved");
}

void CloseConnection(SmsConn client, SmPointer, int count, char** reasons)
{
    // The reasons belong to this callback. SmsCleanUp then frees the connection object, so
    // g_client must be cleared for Perform to refuse later commands.
    SmFreeReasons(count, reasons);
    SmsCleanUp(client);
    g_client = nullptr;
}

void SetProperties(SmsConn, SmPointer, int count, SmProp** properties)
{
    // The callback owns the properties as well as the array that holds them; nothing is kept,
    // which is why GetProperties returns none.
    for (int i = 0; i < count; ++i)
        SmFreeProperty(properties[i]);
    std::free(properties);
}

void DeleteProperties(SmsConn, SmPointer, int count, char** names)
{
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}

void GetProperties(SmsConn client, SmPointer)
{
    SmsReturnProperties(client, 0, nullptr);
}

Status NewClient(SmsConn client, SmPointer, unsigned long* mask, SmsCallbacks* callbacks, char**)
{
    g_client = client;
    *callbacks = SmsCallbacks{};
    callbacks->register_client.callback = RegisterClient;
    callbacks->interact_request.callback = InteractRequest;
    callbacks->interact_done.callback = InteractDone;
    callbacks->save_yourself_request.callback = SaveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = SaveYourselfPhase2Request;
    callbacks->save_yourself_done.callback = SaveYourselfDone;
    callbacks->close_connection.callback = CloseConnection;
    callbacks->set_properties.callback = SetProperties;
    callbacks->delete_properties.callback = DeleteProperties;
    callbacks->get_properties.callback = GetProperties;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
            SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask |
            SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
    return 1;
}

// False makes main answer "refused": no client, or an unknown command. "cancel" and "die" are
// answered as soon as the message is sent, but "logout" prints nothing here.
bool Perform(const std::string& command)
{
    if (!g_client)
        return false;
    if (command == "logout") {
        // The arguments after SmSaveBoth are: a shutdown follows, the client may show any dialog,
        // and it need not hurry.
        SmsSaveYourself(g_client, SmSaveBoth, True, SmInteractStyleAny, False);
    } else if (command == "cancel") {
        SmsShutdownCancelled(g_client);
        Reply("cancelled");
    } else if (command == "die") {
        SmsDie(g_client);
        Reply("told to die");
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main()
{
    char error[256];
    // As this handler returns, a lost client appears in the loop as IceProcessMessagesIOError.
    IceSetIOErrorHandler(KeepGoing);
    int count = 0;
    IceListenObj* listeners = nullptr;
    if (!SmsInitialize("tabulo-test", "1", NewClient, nullptr, AnyLocalHost, sizeof error, error) ||
        !IceListenForConnections(&count, &listeners, sizeof error, error)) {
        std::fprintf(stderr, "%s\n", error);
        return 1;
    }
    // ICE authenticates the connection and then the protocol, so the function is given here as
    // well as to SmsInitialize.
    for (int i = 0; i < count; ++i)
        IceSetHostBasedAuthProc(listeners[i], AnyLocalHost);
    char* address = IceComposeNetworkIdList(count, listeners);
    Reply(address);
    std::free(address);

    std::string pending;
    for (;;) {
        // Built anew on each pass, because the connection comes and goes and standard input joins
        // only after registration.
        std::vector<pollfd> watched;
        for (int i = 0; i < count; ++i)
            watched.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
        if (g_connection)
            watched.push_back({IceConnectionNumber(g_connection), POLLIN, 0});
        if (g_registered)
            watched.push_back({STDIN_FILENO, POLLIN, 0});
        if (::poll(watched.data(), watched.size(), -1) < 0)
            return 1;
        for (const pollfd& entry : watched) {
            if (!(entry.revents & (POLLIN | POLLHUP)))
                continue;
            if (entry.fd == STDIN_FILENO) {
                char byte = 0;
                // Read byte by byte without stdio, whose buffer could hold a command that poll
                // cannot see. A closed pipe may report only POLLHUP; the read then gives 0 and the
                // program ends.
                if (::read(STDIN_FILENO, &byte, 1) != 1) {
                    IceFreeListenObjs(count, listeners);  // removes the socket files
                    return 0;
                }
                if (byte != '\n') {
                    pending += byte;
                } else {
                    if (!Perform(pending))
                        Reply("refused");
                    pending.clear();
                }
            } else if (g_connection && entry.fd == IceConnectionNumber(g_connection)) {
                if (IceProcessMessages(g_connection, nullptr, nullptr) == IceProcessMessagesIOError) {
                    IceCloseConnection(g_connection);
                    g_connection = nullptr;
                }
            } else {
                for (int i = 0; i < count; ++i) {
                    if (entry.fd == IceGetListenConnectionNumber(listeners[i])) {
                        IceAcceptStatus status;
                        // The handshake is still to come: it goes on in IceProcessMessages on
                        // later passes, and leads to NewClient.
                        g_connection = IceAcceptConnection(listeners[i], &status);
                    }
                }
            }
        }
    }
}
