inherited F_Titulo_Receber_Inconsistencias: TF_Titulo_Receber_Inconsistencias
  Caption = 'Detalhes Inconsist'#234'ncia'
  Width = 640
  Height = 360
  object cxGrid1: TcxGrid
    Align = alClient
    object cxGrid1DBTableView1: TcxGridDBTableView
      DataController.DataSource = DS_Inconsistencias
      OptionsData.Editing = False
      object cxGrid1DBTableView1ID: TcxGridDBColumn
        DataBinding.FieldName = 'ID_TITULO_RECEB_INCONSISTENCIA'
        Visible = False
      end
      object cxGrid1DBTableView1SEQUENCIAL: TcxGridDBColumn
        DataBinding.FieldName = 'SEQUENCIAL_TITULO_RECEBER'
        Visible = False
      end
      object cxGrid1DBTableView1MENSAGEM: TcxGridDBColumn
        Caption = 'Inconsist'#234'ncia'
        DataBinding.FieldName = 'MENSAGEM'
        HeaderAlignmentHorz = taCenter
        PropertiesClassName = 'TcxMemoProperties'
        Properties.ReadOnly = True
        Width = 600
      end
    end
    object cxGrid1Level1: TcxGridLevel
      GridView = cxGrid1DBTableView1
    end
  end
end
