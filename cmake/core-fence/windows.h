// windows.h - stands in for the system header in the portable core above the platform layer, which
// reaches the system only through platform/.
#error "the portable core includes no window or system headers: use platform/"
