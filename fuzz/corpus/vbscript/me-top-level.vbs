x = TypeName(Me)
Class D
Public y End Class
