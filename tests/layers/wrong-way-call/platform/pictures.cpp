/*
 * With CALL_UPWARD, platform calls back up into board; otherwise returns 1.
 */
#ifdef CALL_UPWARD
int boardDrawings();

int pictureCount()
{
    return boardDrawings() + 1;
}
#else
int pictureCount()
{
    return 1;
}
#endif
