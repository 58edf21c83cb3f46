inherited F_Notify: TF_Notify
  Caption = 'Notifica'#231#227'o'
  Position = poScreenCenter
  Width = 760
  Height = 660
  inherited ToolBar1: TToolBar
    object btnEnviar: TSpeedButton
      Left = 60
      Top = 0
      Width = 58
      Height = 26
      Caption = '&Enviar'
      Hint = 'Enviar Notificação'
      ShowHint = True
      Flat = True
    end
  end
  object Label1: TLabel
    Left = 12
    Top = 64
    Width = 80
    Height = 16
    Caption = 'Remetente'
  end
  object cmbRemetente: TComboBox
    Left = 12
    Top = 82
    Width = 360
    Height = 22
    Style = csDropDownList
  end
  object Label2: TLabel
    Left = 12
    Top = 110
    Width = 80
    Height = 16
    Caption = 'Assunto'
  end
  object edtAssunto: TEdit
    Left = 12
    Top = 128
    Width = 690
    Height = 22
  end
  object btnLocalizarAssunto: TButton
    Left = 706
    Top = 127
    Width = 30
    Height = 25
    Caption = '...'
    Hint = 'Selecionar o Assunto'
  end
  object Label3: TLabel
    Left = 12
    Top = 156
    Width = 80
    Height = 16
    Caption = 'Mensagem'
  end
  object meMensagens: TMemo
    Left = 12
    Top = 174
    Width = 724
    Height = 248
  end
  object gbDestinatarios: TGroupBox
    Left = 12
    Top = 428
    Width = 724
    Height = 120
    Caption = 'Destinat'#225'rios'
    object grdDestinatario: TcxGrid
      Left = 8
      Top = 18
      Width = 560
      Height = 94
      object grdDestinatarioDBTableView1: TcxGridDBTableView
        DataController.DataSource = dsDestinatario
        OptionsView.GroupByBox = False
        object grdDestinatarioSELECIONADO: TcxGridDBColumn
          DataBinding.FieldName = 'SELECIONADO'
          Width = 24
          PropertiesClassName = 'TcxCheckBoxProperties'
          Properties.ValueChecked = 1
          Properties.ValueUnchecked = 0
          Properties.ImmediatePost = True
        end
        object grdDestinatarioCODIGO_CLIENTE: TcxGridDBColumn
          Caption = 'C'#243'digo'
          DataBinding.FieldName = 'CODIGO_CLIENTE'
          Width = 70
          Options.Editing = False
        end
        object grdDestinatarioRAZAO_SOCIAL: TcxGridDBColumn
          Caption = 'Raz'#227'o Social'
          DataBinding.FieldName = 'RAZAO_SOCIAL'
          Width = 240
          Options.Editing = False
        end
        object grdDestinatarioEMAIL: TcxGridDBColumn
          Caption = 'e-mail'
          DataBinding.FieldName = 'EMAIL'
          Width = 200
          PropertiesClassName = 'TcxMemoProperties'
        end
      end
      object grdDestinatarioLevel1: TcxGridLevel
        GridView = grdDestinatarioDBTableView1
      end
    end
    object btnEmailDestinatario: TButton
      Left = 576
      Top = 18
      Width = 140
      Height = 25
      Caption = 'e-mail...'
    end
    object b_SelecionarTodos: TButton
      Left = 576
      Top = 44
      Width = 140
      Height = 25
      Caption = 'Selecionar Todos'
    end
    object b_DesmarcarTodos: TButton
      Left = 576
      Top = 68
      Width = 140
      Height = 25
      Caption = 'Desmarcar Todos'
    end
    object b_InverterSelecao: TButton
      Left = 576
      Top = 92
      Width = 140
      Height = 25
      Caption = 'Inverter Sele'#231#227'o'
    end
  end
  object pnlAnexo: TPanel
    Left = 12
    Top = 552
    Width = 724
    Height = 96
    Caption = ''
    object lvAnexos: TListView
      Left = 4
      Top = 4
      Width = 560
      Height = 88
      Columns = <
        item
          Caption = 'Arquivo'
          Width = 400
        end
        item
          Caption = 'Tamanho'
          Width = 120
        end>
    end
    object btnAnexarArquivo: TButton
      Left = 572
      Top = 4
      Width = 140
      Height = 25
      Caption = 'Anexar'
      Hint = 'Anexar Arquivo'
    end
    object btnRemoverAnexo: TButton
      Left = 572
      Top = 32
      Width = 140
      Height = 25
      Caption = 'Remover'
      Hint = 'Remover Anexo'
    end
  end
  object OpenDialog1: TOpenDialog
    Filter = '*.*'
  end
end
