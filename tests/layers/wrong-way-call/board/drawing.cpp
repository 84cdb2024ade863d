// Board code calls down into platform: boardDrawings doubles pictureCount.
int pictureCount();

int boardDrawings()
{
    return pictureCount() * 2;
}
