#include <cstdio>

int main()
{
    std::puts("ruzaruvi");
    return 0;
}
