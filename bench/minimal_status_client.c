// SPDX-FileCopyrightText: 2026 The Quendal maintainers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of quendal --status in bench/status_bench.cpp: the smallest client a panel could run, in C
// and against libc alone. It connects to the instance's socket (the path as its argument), sends the
// request "status", reads the answer's one line and prints it without the "status " in front.

#include <stdio.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2 || strlen(argv[1]) >= sizeof(((struct sockaddr_un*)0)->sun_path)) {
        return 2;
    }
    struct sockaddr_un address;
    memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    strcpy(address.sun_path, argv[1]);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0 || connect(fd, (const struct sockaddr*)&address, sizeof address) != 0 ||
        write(fd, "status\n", 7) != 7) {
        return 3;
    }
    char line[4096];
    size_t length = 0;
    while (length < sizeof line - 1) {
        const ssize_t n = read(fd, line + length, sizeof line - 1 - length);
        if (n <= 0) {
            break;
        }
        length += (size_t)n;
        if (memchr(line, '\n', length) != NULL) {
            break;
        }
    }
    close(fd);
    line[length] = '\0';
    const char* text = strncmp(line, "status ", 7) == 0 ? line + 7 : line;
    fputs(text, stdout);
    return 0;
}
